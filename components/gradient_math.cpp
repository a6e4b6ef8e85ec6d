// BuildColorTable, PanelBandStart and FaceGradientBand: the panel's 100-entry gradient
// table and band edges, and the button's 256 face bands.
#include "components/gradient_math.h"

#include "components/mul_div.h"

#include <algorithm>
#include <limits>

// The table's entries depend on evaluating From + k * step without rounding, which the
// 64-bit significand of the x87 format does exactly; a plain double gives other entries.
static_assert(std::numeric_limits<long double>::digits == 64,
    "BuildColorTable needs long double to be the 80-bit extended format");

namespace {

int tableChannel(int from, double step, int k)
{
    const long double value = static_cast<long double>(from)
        + static_cast<long double>(k) * static_cast<long double>(step);
    return static_cast<int>(value); // truncated toward zero
}

} // namespace

void BuildColorTable(std::span<TColor> table, TColor FromColor, TColor ToColor, int Count)
{
    if (Count <= 0)
        return;
    const int r0 = redOf(FromColor), g0 = greenOf(FromColor), b0 = blueOf(FromColor);
    const double stepR = double(redOf(ToColor) - r0) / Count;
    const double stepG = double(greenOf(ToColor) - g0) / Count;
    const double stepB = double(blueOf(ToColor) - b0) / Count;
    const int n = std::min<int>(Count, int(table.size()));
    for (int k = 0; k < n; ++k) {
        table[std::size_t(k)] = TColor(tableChannel(r0, stepR, k))
            + 256u * TColor(tableChannel(g0, stepG, k))
            + 65536u * TColor(tableChannel(b0, stepB, k));
    }
}

int PanelBandStart(int i, int length)
{
    return MulDiv(i, length, kPanelBands);
}

FaceBand FaceGradientBand(int i, int height, TColor start, TColor end)
{
    const int r0 = redOf(start), g0 = greenOf(start), b0 = blueOf(start);
    const int dr = redOf(end) - r0, dg = greenOf(end) - g0, db = blueOf(end) - b0;
    return {MulDiv(i, height, kFaceBands), MulDiv(i + 1, height, kFaceBands),
        rgbColor(r0 + MulDiv(i, dr, 255), g0 + MulDiv(i, dg, 255), b0 + MulDiv(i, db, 255))};
}

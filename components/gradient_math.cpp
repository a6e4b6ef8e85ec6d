// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BuildColorTable, PanelBandStart and FaceGradientBand: the panel's 100-entry gradient
// table and band edges, and the button's 256 face bands.
#include "components/gradient_math.h"

#include "components/mul_div.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The entries are defined as From + k * step evaluated without rounding (step being the
// double nearest (To - From) / Count) and then truncated toward zero. The sum is formed
// exactly in integers here: step = mantissa * 2^exponent, so From + k * step is
// (From * 2^-exponent + k * mantissa) * 2^exponent. This gives what the 80-bit extended
// evaluation gives, without its slow x87 rounding-mode switches.
__extension__ using Int128 = __int128;

struct ExactStep
{
    std::int64_t mantissa = 0; // |mantissa| < 2^53
    int shift = 0;             // step = mantissa / 2^shift
};

// For a step (To - From) / Count with |To - From| <= 255 and Count >= 1 the shift lies
// between 45 and 84, so every sum below fits in 128 bits.
ExactStep exactStep(double step)
{
    if (step == 0.0)
        return {};
    int exponent = 0;
    const double fraction = std::frexp(step, &exponent); // step = fraction * 2^exponent
    return {static_cast<std::int64_t>(std::ldexp(fraction, 53)), 53 - exponent};
}

int tableChannel(int from, const ExactStep &step, int k)
{
    const Int128 scaled = (Int128(from) << step.shift) + Int128(k) * step.mantissa;
    const Int128 whole = scaled >= 0 ? scaled >> step.shift : -((-scaled) >> step.shift);
    return int(whole); // truncated toward zero
}

} // namespace

void BuildColorTable(std::span<TColor> table, TColor FromColor, TColor ToColor, int Count)
{
    if (Count <= 0)
        return;
    const int r0 = redOf(FromColor), g0 = greenOf(FromColor), b0 = blueOf(FromColor);
    const ExactStep stepR = exactStep(double(redOf(ToColor) - r0) / Count);
    const ExactStep stepG = exactStep(double(greenOf(ToColor) - g0) / Count);
    const ExactStep stepB = exactStep(double(blueOf(ToColor) - b0) / Count);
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

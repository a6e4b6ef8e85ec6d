// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: ParseNumber, a band count and one menu pick, both conversions with three to six
// bands, and the nearest standard value, on any typed texts (numbers and RKM codes). Every
// input must end in a success or in one of the expected errors with nothing changed; a nearest
// value is always a value of its series and a neighbour of the typed one.
#include "model/band_counts.h"
#include "model/conversion_error.h"
#include "model/conversions.h"
#include "model/memory_view.h"
#include "model/number_text.h"
#include "model/rkm_code.h"
#include "model/standard_values.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

constexpr std::uint64_t kTen12 = 1000000000000ULL;

bool isItem(const std::string &text, const auto &items)
{
    return std::find_if(items.begin(), items.end(), [&](const char *item) { return text == item; })
        != items.end();
}

// The nearest value must read back, be a value of the series, and be one of the two series
// values around the typed one (the next decade's first value included).
void checkNearestValue(const std::string &opor, ESeries series, DecimalSeparator separator)
{
    try {
        const std::string text = NearestValueText(opor, series, separator);
        const Extended value = ParseNumber(text, separator);
        check(FormatNumber(value, separator) == text);
        const SignificantDigits result = FifteenDigits(value);
        const SignificantDigits typed = FifteenDigits(ParseResistance(opor, separator));
        check(!result.negative && result.digits % kTen12 == 0);
        const std::vector<std::uint16_t> table = SeriesValues(series);
        const auto three = static_cast<std::uint16_t>(result.digits / kTen12);
        check(std::find(table.begin(), table.end(), three) != table.end());

        std::uint64_t below = 0; // the largest series value not above the typed one
        for (const std::uint16_t v : table) {
            if (v * kTen12 <= typed.digits)
                below = v;
        }
        const auto next = std::upper_bound(table.begin(), table.end(), below);
        const bool isBelow = result.exponent == typed.exponent && three == below;
        const bool isAbove = next != table.end()
            ? result.exponent == typed.exponent && three == *next
            : result.exponent == typed.exponent + 1 && three == table.front();
        check(isBelow || isAbove);
    } catch (const ConversionError &e) {
        const std::string &message = e.message();
        check(message == "'" + opor + "' is not a valid floating point value"
            || message == NotPositiveMessage(opor, series) || message == "Floating point overflow"
            || message == "Floating point underflow");
    }
}

} // namespace

// Input: byte 0 the separator (',' a comma, anything else a point); byte 1 the band count
// (bits 0-1: the row of the table of band counts, 3, 4, 5 or 6 bands), the series of the nearest
// value (bits 2-4: E3 .. E192, 7 the one Tol implies) and the position of one menu pick (bits 5-7);
// byte 2 the pick's colour code; then the resistance text, optionally a newline and Tol's text, and
// optionally another newline and Twr's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const DecimalSeparator separator = data[0] == ',' ? U',' : U'.';
    const BandCountInfo &info = kBandCounts[(data[1] & 3u) % kBandCounts.size()];
    const int count = info.count;
    const std::size_t seriesChoice = (data[1] >> 2) & 7u;
    const int position = data[1] >> 5;
    const auto code = static_cast<ColourCode>(data[2]);
    const std::string_view input(reinterpret_cast<const char *>(data + 3), size - 3);
    const std::size_t split = input.find('\n');
    const std::string opor(input.substr(0, split));
    const std::string_view boxes
        = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const std::size_t secondSplit = boxes.find('\n');
    const std::string tol(boxes.substr(0, secondSplit));
    const std::string twr(
        secondSplit == std::string_view::npos ? "" : boxes.substr(secondSplit + 1));

    try {
        const Extended value = ParseNumber(opor, separator);
        const std::string text = FormatNumber(value, separator);
        check(!text.empty());
        ParseNumber(text, separator); // every number text reads back
    } catch (const ConversionError &) { }

    BandState state;
    MemoryView view;
    FormCreate(state, view);
    Kolor(state, view, kMultiplierBand, 6);
    check(SetBandCount(state, count));

    // One menu pick, by position from the left as a person names a band.
    const BandNumber band = BandAt(count, position);
    check((band != 0) == (position >= 1 && position <= count));
    if (band != 0) {
        Kolor(state, view, band, code);
        if (BandAccepts(band, code)) {
            check(view.panel(band) == kColours[code].panelColor);
            check(view.caption(band) == kColours[code].name);
        }
    }

    view.opor = opor;
    view.tol = tol;
    view.twr = twr;
    const BandState before = state;
    const MemoryView viewBefore = view;
    try {
        GradButton2Click(state, view, separator);
        check(view.k.size() > 2 && view.k.ends_with(" k"));
        check(state.FirstDigit >= 0 && state.FirstDigit <= 9);
        check(state.SecondDigit >= 0 && state.SecondDigit <= 9);
        check(state.ThirdDigit >= 0 && state.ThirdDigit <= 9);
        check(state.BandCount == count);
        check(view.opor == opor && view.tol == tol && view.twr == twr);
        if (info.coefficient && isItem(twr, kCoefficientItems))
            check(state.CoefficientText == twr);
        else
            check(state.CoefficientText == before.CoefficientText);
        // A count without a tolerance band reads no Tol.
        if (CountShown(info, {kToleranceBand}) == 0)
            check(state.ToleranceText == before.ToleranceText);
    } catch (const ConversionError &e) {
        const std::string &message = e.message();
        check(message == "'" + opor + "' is not a valid floating point value"
            || message == "Floating point overflow"
            || message == OutOfRangeMessage(opor, separator, count));
        check(state == before && view == viewBefore);
    }

    // Colour to resistance cannot fail, and what it writes reads back.
    GradButton3Click(state, view, separator);
    ParseNumber(view.opor, separator);
    const bool toleranceBand = CountShown(info, {kToleranceBand}) != 0;
    check(view.tol == (toleranceBand ? state.ToleranceText : std::string(kTwentyPercentText)));
    check(view.twr == (info.coefficient ? state.CoefficientText : twr));

    const ESeries series
        = seriesChoice < kAllSeries.size() ? kAllSeries[seriesChoice] : SeriesForTolerance(tol);
    checkNearestValue(opor, series, separator);
    return 0;
}

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour table, the band roles, BandAt and SetBandCount over kBandCounts, the tolerance
// lookups and the series a tolerance implies, and Kolor, the one operation that changes a band.
#include "model/colour_code.h"

#include "model/band_counts.h"

// Turns colour codes into band values and back by looking rows up in constant tables. A change to
// a band enters through Kolor, which asks the band's role whether it takes the code, then paints,
// stores and labels; the same accept test guards the table indexing and the unchecked dereferences
// in the roles. The tolerance functions search kTolerances by text, letter or colour, and the
// position functions read the layout row of a band count. The values live in the caller's
// BandState.
const std::array<ColourInfo, kColourCount> kColours = {{
    {"Srebrny", clSilver, clSilver},
    {"Złoty", 0x03BAEF, 0x05B5EF},
    {"Czarny", clBlack, clBlack},
    {"Brązowy", clMaroon, 0x004080},
    {"Czerwony", clRed, clRed},
    {"Pomarańczowy", 0x0080FF, 0x4080FF},
    {"Żółty", clYellow, clYellow},
    {"Zielony", clGreen, clGreen},
    {"Niebieski", clBlue, 0xFF0040},
    {"Fioletowy", clPurple, clPurple},
    {"Szary", clGray, clGray},
    {"Biały", clWhite, clWhite},
}};

namespace {

// The literals give the extended values nearest 0.01 and 0.1 (just below and just above).
constexpr std::array<Extended, 10> kMultipliers = {
    0.01L,
    0.1L,
    1.0L,
    10.0L,
    100.0L,
    1000.0L,
    10000.0L,
    100000.0L,
    1000000.0L,
    10000000.0L,
};

bool isDigitColour(ColourCode code)
{
    // Silver (0) and gold (1) lie below black, so they are refused as digits, as is any code above
    // 11.
    return code >= kBlack && code <= kWhite;
}

std::int32_t digitOf(ColourCode code)
{
    // Orange is 5 and black 2, which gives 3. The result is a digit only for codes that
    // isDigitColour accepts; silver would give -2.
    return code - kBlack;
}

// What a band carries: which codes it takes and where it keeps the value.
struct BandRole
{
    // Must return true for a code before store runs with it, since some stores dereference an
    // optional without testing it.
    bool (*accepts)(ColourCode code);
    void (*store)(BandState &state, ColourCode code);
};

// Indexed by BandNumber - 1.
constexpr std::array<BandRole, kMaxBands> kBandRoles = {{
    {isDigitColour, [](BandState &state, ColourCode code) { state.FirstDigit = digitOf(code); }},
    {isDigitColour, [](BandState &state, ColourCode code) { state.SecondDigit = digitOf(code); }},
    {[](ColourCode code) { return MultiplierOf(code).has_value(); },
        [](BandState &state, ColourCode code) { state.Multiplier = *MultiplierOf(code); }},
    {[](ColourCode code) { return ToleranceTextOf(code).has_value(); },
        [](BandState &state, ColourCode code) {
            state.ToleranceText = std::string(*ToleranceTextOf(code));
        }},
    {isDigitColour, [](BandState &state, ColourCode code) { state.ThirdDigit = digitOf(code); }},
    {[](ColourCode code) { return CoefficientTextOf(code).has_value(); },
        [](BandState &state, ColourCode code) {
            state.CoefficientText = std::string(*CoefficientTextOf(code));
        }},
}};

// A box item or a band's text, as the series and the markings read Tol.
const ToleranceInfo *toleranceOfText(std::string_view tolText)
{
    for (const ToleranceInfo &tolerance : kTolerances) {
        // Both spellings find the green row: "+- 0.5% D" from the band and "+- 0,5% D" from the
        // box.
        if (tolText == tolerance.bandText || tolText == tolerance.itemText)
            return &tolerance;
    }
    return nullptr;
}

} // namespace

BandNumber BandAt(int bandCount, int position)
{
    const BandCountInfo *info = FindBandCount(bandCount);
    if (!info || position < 1 || position > kMaxBands)
        return 0;
    // A position past the count but within the array reads the padding: position 5 of four bands
    // gives 0.
    return info->layout[static_cast<std::size_t>(position - 1)];
}

int PositionOf(int bandCount, BandNumber band)
{
    const BandCountInfo *info = FindBandCount(bandCount);
    // Unused layout slots hold 0, so without the band != 0 test band 0 on three bands would be
    // found at position 4.
    for (std::size_t i = 0; info && band != 0 && i < info->layout.size(); ++i) {
        if (info->layout[i] == band)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool SetBandCount(BandState &state, int count)
{
    if (!FindBandCount(count))
        return false;
    // Values of bands that drop out of view stay stored, so going from five bands to four and back
    // shows the same third digit.
    state.BandCount = count;
    return true;
}

const ToleranceInfo *ToleranceOfItem(std::string_view tolText)
{
    for (const ToleranceInfo &tolerance : kTolerances) {
        if (tolText == tolerance.itemText)
            return &tolerance;
    }
    return nullptr;
}

ESeries SeriesForTolerance(std::string_view tolText)
{
    const ToleranceInfo *tolerance = toleranceOfText(tolText);
    // "+- 20% M" has no row in kTolerances, so it also ends up at E24.
    return tolerance ? tolerance->series : ESeries::E24;
}

char ToleranceLetterOf(std::string_view tolText)
{
    // Tested apart because the table search below cannot find this text.
    if (tolText == kTwentyPercentText)
        return kTwentyPercentText.back();
    const ToleranceInfo *tolerance = toleranceOfText(tolText);
    return tolerance ? std::string_view(tolerance->itemText).back() : 0;
}

std::string_view ToleranceTextOfLetter(char letter)
{
    if (letter == kTwentyPercentText.back())
        return kTwentyPercentText;
    for (const ToleranceInfo &tolerance : kTolerances) {
        const std::string_view item = tolerance.itemText;
        // The match is case-sensitive and the letters differ between rows, so at most one item
        // fits.
        if (item.back() == letter)
            return item;
    }
    return {};
}

std::optional<Extended> MultiplierOf(ColourCode code)
{
    // The codes 0 to 9 index the ten multipliers directly: red, 4, gives 100. Grey and white have
    // no multiplier.
    if (code <= kViolet)
        return kMultipliers[code];
    return std::nullopt;
}

std::optional<std::string_view> ToleranceTextOf(ColourCode code)
{
    for (const ToleranceInfo &tolerance : kTolerances) {
        // Black, orange, yellow and white have no row, so the tolerance band refuses them.
        if (tolerance.code == code)
            return tolerance.bandText;
    }
    return std::nullopt;
}

std::optional<std::string_view> CoefficientTextOf(ColourCode code)
{
    for (const CoefficientInfo &coefficient : kCoefficients) {
        if (coefficient.code == code)
            return coefficient.text;
    }
    return std::nullopt;
}

bool BandAccepts(BandNumber band, ColourCode code)
{
    // Has to come before the cast below, where band 0 would become a huge index.
    if (band < 1 || band > kMaxBands)
        return false;
    return kBandRoles[static_cast<std::size_t>(band - 1)].accepts(code);
}

void Kolor(BandState &state, BandView &view, BandNumber band, ColourCode code)
{
    // An accepted code is at most 11, so this test also keeps the kColours index in range.
    if (!BandAccepts(band, code))
        return;
    const ColourInfo &colour = kColours[code];
    view.setPanelColor(band, colour.panelColor);
    kBandRoles[static_cast<std::size_t>(band - 1)].store(state, code);
    view.setLabelCaption(band, colour.name);
}

void FormCreate(BandState &state, BandView &view)
{
    // A fresh BandState has multiplier 0 and empty texts; black sets the multiplier to 1. The two
    // bands hidden at the start are set too, so a later switch to five or six bands shows defined
    // colours and values.
    Kolor(state, view, kFirstDigitBand, kBlack);
    Kolor(state, view, kSecondDigitBand, kBlack);
    Kolor(state, view, kMultiplierBand, kBlack);
    Kolor(state, view, kToleranceBand, kGold);
    Kolor(state, view, kThirdDigitBand, kBlack);
    Kolor(state, view, kCoefficientBand, kBrown);
}

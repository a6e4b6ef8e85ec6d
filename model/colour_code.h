// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour code of a three-, four-, five- or six-band resistor: the colour, tolerance and
// coefficient tables, BandState, the BandView the model draws on, and Kolor, the one way a
// band changes.
#pragma once

#include "model/band_numbers.h"
#include "model/e_series.h"
#include "model/extended.h"
#include "model/tcolor.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ColourInfo
{
    const char *name;   // Polish name, UTF-8
    TColor panelColor;  // what the band panel shows
    TColor swatchColor; // the square beside the name in a band's colour menu
};

// Indexed by ColourCode.
extern const std::array<ColourInfo, kColourCount> kColours;

// One tolerance class: the colour of its band, the text the band stores (with a full stop),
// the tolerance box's list item (with a comma whatever the decimal separator) and the
// E series whose values are made in that class. Both texts end in the class's letter, the
// one RKM codes write it with.
struct ToleranceInfo
{
    ColourCode code;
    const char *bandText;
    const char *itemText;
    ESeries series;
};

// In the tolerance box's order.
inline constexpr std::array<ToleranceInfo, 8> kTolerances = {{
    {kSilver, "+- 10% K", "+- 10% K", ESeries::E12},
    {kGold, "+- 5% J", "+- 5% J", ESeries::E24},
    {kBrown, "+- 1% F", "+- 1% F", ESeries::E96},
    {kRed, "+- 2% G", "+- 2% G", ESeries::E48},
    {kGreen, "+- 0.5% D", "+- 0,5% D", ESeries::E192},
    {kBlue, "+- 0.25% C", "+- 0,25% C", ESeries::E192},
    {kViolet, "+- 0.10% B", "+- 0,10% B", ESeries::E192},
    {kGrey, "+- 0.05% A", "+- 0,05% A", ESeries::E192},
}};

// +-20 %, letter M: what a resistor without a tolerance band has. No band colour and no item
// of the tolerance box stand for it, but Tol shows it and RKM codes write it.
inline constexpr std::string_view kTwentyPercentText = "+- 20% M";

// The temperature coefficient band's colours and texts (IEC 60062), in the Twr box's order.
// The band stores the same text that the box lists.
struct CoefficientInfo
{
    ColourCode code;
    const char *text;
};
inline constexpr std::array<CoefficientInfo, 9> kCoefficients = {{
    {kBlack, "250 ppm/K"},
    {kBrown, "100 ppm/K"},
    {kRed, "50 ppm/K"},
    {kOrange, "15 ppm/K"},
    {kYellow, "25 ppm/K"},
    {kGreen, "20 ppm/K"},
    {kBlue, "10 ppm/K"},
    {kViolet, "5 ppm/K"},
    {kGrey, "1 ppm/K"},
}};

// One text column of a table, in row order, worked out at compile time.
template<typename Row, std::size_t N>
constexpr std::array<const char *, N> textColumn(
    const std::array<Row, N> &rows, const char *Row::*column)
{
    std::array<const char *, N> texts {};
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = rows[i].*column;
    return texts;
}

// The list items of the boxes Tol and Twr, in box order, for filling them.
inline constexpr std::array<const char *, kTolerances.size()> kToleranceItems
    = textColumn(kTolerances, &ToleranceInfo::itemText);
inline constexpr std::array<const char *, kCoefficients.size()> kCoefficientItems
    = textColumn(kCoefficients, &CoefficientInfo::text);

struct BandState
{
    std::int32_t FirstDigit = 0;
    std::int32_t SecondDigit = 0;
    Extended Multiplier = 0.0L;
    std::string ToleranceText;
    std::int32_t ThirdDigit = 0;
    std::string CoefficientText;
    int BandCount = kStartBandCount; // how many bands are shown: a count of kBandCounts

    bool operator==(const BandState &) const = default;
};

// What the model needs of a window: the band panels and their name labels, the resistance
// edit `Opor`, the tolerance box `Tol`, the coefficient box `Twr` and the kilo-ohm label `k`.
// Bands are named by identity, 1..6, whether the count shows them or not.
class BandView
{
public:
    virtual ~BandView() = default;
    virtual void setPanelColor(BandNumber band, TColor color) = 0;
    virtual void setLabelCaption(BandNumber band, const std::string &caption) = 0;
    virtual std::string oporText() const = 0;
    virtual void setOporText(const std::string &text) = 0;
    virtual std::string tolText() const = 0;
    virtual void setTolText(const std::string &text) = 0;
    virtual std::string twrText() const = 0;
    virtual void setTwrText(const std::string &text) = 0;
    virtual void setKCaption(const std::string &text) = 0;
};

// The band shown at `position` (1 = leftmost) on a resistor of `bandCount` bands, as the
// count's row of kBandCounts lays them out; 0 for a count without a row or a position outside
// 1..bandCount.
BandNumber BandAt(int bandCount, int position);

// The position (1 = leftmost) at which a resistor of `bandCount` bands shows `band`; 0 when
// it does not show it.
int PositionOf(int bandCount, BandNumber band);

// Shows `count` bands and returns true when kBandCounts has a row for the count; any other
// count is refused. Either way no band's colour or value changes.
bool SetBandCount(BandState &state, int count);

// The tolerance class of a text in Tol as "Oporność -> Kolor" reads it: a box item exactly,
// not a band's text (which the series and the markings take too); nullptr for any other text.
const ToleranceInfo *ToleranceOfItem(std::string_view tolText);

// The series whose parts come with the tolerance typed or picked in Tol: an exact match of
// a band's text or a box item (E12 for K, E24 for J, E48 for G, E96 for F, E192 for D, C,
// B and A); any other text, the empty one included, gives E24.
ESeries SeriesForTolerance(std::string_view tolText);

// The tolerance letter of a text in Tol: that of a box item, of a band's text or of
// "+- 20% M"; 0 for any other text.
char ToleranceLetterOf(std::string_view tolText);

// The text in Tol of a tolerance letter (upper case): the box item of its class, or
// "+- 20% M" for M; empty for a letter that is none.
std::string_view ToleranceTextOfLetter(char letter);

// What band `band` stores for `code`, if it accepts the code at all.
bool BandAccepts(BandNumber band, ColourCode code);
std::optional<Extended> MultiplierOf(ColourCode code);
std::optional<std::string_view> ToleranceTextOf(ColourCode code);
std::optional<std::string_view> CoefficientTextOf(ColourCode code);

// Paints the band's panel, stores the band's value and names the colour under the band.
// A band outside 1..6, or a code the band does not accept, changes nothing. A band the
// count does not show still takes its colour.
void Kolor(BandState &state, BandView &view, BandNumber band, ColourCode code);

// The start-up bands: black, black, black, gold, then black for the third digit and brown
// (100 ppm/K) for the coefficient.
void FormCreate(BandState &state, BandView &view);

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A finder's parts as the drawer holds them: each series' class, a part's bands for three, four
// and five bands, its texts, and the edge of "within the class".
#include "model/colour_code.h"
#include "model/part_bands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how a resistor from a series is shown: the tolerance class comes from the series, and the
// bands from the value together with that class. Plain loops run over the row arrays, so one test
// covers a whole table and the trace or the streamed text tells which row failed. One test walks
// the parts of every series and compares the band count with the class. The last one holds rounded
// deviations against the class limit, which itself counts as within.
struct ClassCase
{
    ESeries series;
    int bandCount;
    const char *tolText;
    const char *percent;
    // The same tolerance in hundredths of a percent, so that 0,5 becomes the whole number 50 and
    // limits can be compared without floating point.
    std::uint32_t hundredths;
};

const ClassCase kClasses[] = {
    {ESeries::E3, 3, "+- 20% M", "20", 2000},
    {ESeries::E6, 3, "+- 20% M", "20", 2000},
    {ESeries::E12, 4, "+- 10% K", "10", 1000},
    {ESeries::E24, 4, "+- 5% J", "5", 500},
    {ESeries::E48, 5, "+- 2% G", "2", 200},
    {ESeries::E96, 5, "+- 1% F", "1", 100},
    {ESeries::E192, 5, "+- 0,5% D", "0,5", 50},
};

TEST(PartBands, ClassOfEachSeries)
{
    for (const ClassCase &expected : kClasses) {
        const SeriesClass actual = ClassOfSeries(expected.series);
        SCOPED_TRACE(expected.tolText);
        EXPECT_EQ(actual.bandCount, expected.bandCount);
        EXPECT_EQ(actual.tolText, expected.tolText);
        EXPECT_EQ(actual.percent, expected.percent);
        EXPECT_EQ(actual.hundredths, expected.hundredths);
    }
}

struct BandsCase
{
    // Hundredths of an ohm keep small values whole: 102 is 1,02 ohm and 470000 is 4700 ohm. The
    // 10M row needs 1000000000, which still fits 32 bits.
    std::uint32_t centiohms;
    ESeries series;
    const char *code;
    const char *opor;               // with a comma
    std::vector<std::string> names; // as the band labels write them
    std::vector<TColor> colours;
};

// With three or four bands two digits come before the multiplier: 4700 is 47 times 10^2, so
// yellow, violet, red. With five bands there are three digits: 4870 is 487 times 10^1, and 1,02 is
// 102 times 10^-2, whose multiplier is silver. The first three rows share one value and differ
// just in the tolerance band, which E3 does not have.
const BandsCase kBands[] = {
    {470000, ESeries::E24, "4K7", "4700", {"Żółty", "Fioletowy", "Czerwony", "Złoty"},
        {kColours[kYellow].panelColor, kColours[kViolet].panelColor, kColours[kRed].panelColor,
            kColours[kGold].panelColor}},
    {470000, ESeries::E12, "4K7", "4700", {"Żółty", "Fioletowy", "Czerwony", "Srebrny"},
        {kColours[kYellow].panelColor, kColours[kViolet].panelColor, kColours[kRed].panelColor,
            kColours[kSilver].panelColor}},
    {470000, ESeries::E3, "4K7", "4700", {"Żółty", "Fioletowy", "Czerwony"},
        {kColours[kYellow].panelColor, kColours[kViolet].panelColor, kColours[kRed].panelColor}},
    {2200, ESeries::E6, "22R", "22", {"Czerwony", "Czerwony", "Czarny"},
        {kColours[kRed].panelColor, kColours[kRed].panelColor, kColours[kBlack].panelColor}},
    {487000, ESeries::E96, "4K87", "4870", {"Żółty", "Szary", "Fioletowy", "Brązowy", "Brązowy"},
        {kColours[kYellow].panelColor, kColours[kGrey].panelColor, kColours[kViolet].panelColor,
            kColours[kBrown].panelColor, kColours[kBrown].panelColor}},
    {1000000000, ESeries::E48, "10M", "10000000",
        {"Brązowy", "Czarny", "Czarny", "Zielony", "Czerwony"},
        {kColours[kBrown].panelColor, kColours[kBlack].panelColor, kColours[kBlack].panelColor,
            kColours[kGreen].panelColor, kColours[kRed].panelColor}},
    {102, ESeries::E192, "1R02", "1,02", {"Brązowy", "Czarny", "Czerwony", "Srebrny", "Zielony"},
        {kColours[kBrown].panelColor, kColours[kBlack].panelColor, kColours[kRed].panelColor,
            kColours[kSilver].panelColor, kColours[kGreen].panelColor}},
};

TEST(PartBands, BandsAndTextsOfAPart)
{
    for (const BandsCase &expected : kBands) {
        SCOPED_TRACE(expected.code);
        const std::vector<PartBand> bands = PartBands(expected.centiohms, expected.series);
        std::vector<std::string> names;
        std::vector<TColor> colours;
        // Names and colours are gathered into whole vectors, so a missing, extra or misplaced band
        // fails the comparison as well as a wrong one.
        for (const PartBand &band : bands) {
            names.push_back(band.name);
            colours.push_back(band.color);
        }
        EXPECT_EQ(names, expected.names);
        EXPECT_EQ(colours, expected.colours);
        EXPECT_EQ(PartCode(expected.centiohms), expected.code);
        EXPECT_EQ(PartOporText(expected.centiohms, U','), expected.opor);
    }
    EXPECT_EQ(PartOporText(102, U'.'), "1.02");
}

// Every part of every series gets as many bands as its series' class has: none falls outside
// what the conversion can write.
TEST(PartBands, EveryPartOfEverySeriesHasItsBands)
{
    for (const ESeries series : kAllSeries) {
        // The cast lets the signed band count be compared with the unsigned size(). The assertion
        // below ends the test at the first bad part instead of reporting thousands.
        const auto count = static_cast<std::size_t>(ClassOfSeries(series).bandCount);
        for (const std::uint32_t part : FinderParts(series))
            ASSERT_EQ(PartBands(part, series).size(), count) << part;
    }
}

struct WithinCase
{
    ESeries series;
    // Sign, digits and a power of ten, in percent: {true, 501, -2} is -5,01.
    RoundedDecimal deviation;
    bool within;
};

// The same number can come with different exponents, so digits alone decide nothing: 2 times 10^1
// equals the E3 limit of 20. Cutting to hundredths would be wrong too: 0,501 is 50.1 hundredths,
// would become 50 and pass for E192. The exponents -30 and 10 show that the comparison must hold
// far outside the usual range.
const WithinCase kWithin[] = {
    {ESeries::E3, {true, 20, 0}, true},     // exactly the class, either sign
    {ESeries::E3, {false, 2, 1}, true},     // the same 20, written shorter
    {ESeries::E3, {false, 201, -1}, false}, // 20,1
    {ESeries::E6, {true, 176, 0}, false}, {ESeries::E12, {false, 999, -2}, true}, // 9,99
    {ESeries::E12, {false, 101, -1}, false},                                      // 10,1
    {ESeries::E24, {false, 5, 0}, true}, {ESeries::E24, {true, 501, -2}, false},  // -5,01
    {ESeries::E192, {false, 5, -1}, true},                                        // 0,5
    {ESeries::E192, {false, 501, -3}, false},                                     // 0,501
    {ESeries::E192, {false, 3, -30}, true}, {ESeries::E192, {false, 0, 0}, true},
    {ESeries::E96, {false, 100, 10}, false}, // far beyond, no overflow
};

TEST(PartBands, WithinClassAtItsEdges)
{
    for (const WithinCase &c : kWithin) {
        EXPECT_EQ(WithinClass(c.deviation, c.series), c.within)
            << SeriesName(c.series) << " " << c.deviation.digits << "e" << c.deviation.exponent;
    }
}

} // namespace

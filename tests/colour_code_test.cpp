// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Kolor, the colour, tolerance and coefficient tables, the start-up bands, the band layouts
// of four, five and six bands, the multiplier values and the error box text.
#include "model/colour_code.h"
#include "model/conversion_error.h"
#include "model/memory_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the colour-code model, from painting a band to the wording of an error box. The fixture
// gives each test a BandState and a MemoryView that FormCreate has put into the start-up state.
// Kolor changes both together, so the table tests compare whole objects, and a stray write to
// another band or box shows up. Free-standing tests read the multiplier, tolerance and coefficient
// tables without a window. Band numbers name a role, not a place: band 5 is the third digit,
// although it is drawn third from the left.
class KolorTest : public testing::Test
{
protected:
    void SetUp() override { FormCreate(state, view); }

    // Every field of the state and the view, the hidden bands' too.
    bool unchangedSince(const BandState &oldState, const MemoryView &oldView) const
    {
        return state == oldState && view == oldView;
    }

    BandState state;
    MemoryView view;
};

TEST_F(KolorTest, StartUpIsBlackBlackBlackGold)
{
    EXPECT_EQ(state.FirstDigit, 0);
    EXPECT_EQ(state.SecondDigit, 0);
    EXPECT_EQ(state.Multiplier, 1.0L);
    EXPECT_EQ(state.ToleranceText, "+- 5% J");
    // The colour's high byte is blue and its low byte red, so 0x000080 is a dark red, used for
    // brown. The arrays run in band-number order: the fifth entry is the third digit, the sixth
    // the coefficient.
    EXPECT_EQ(view.panels,
        (std::array<TColor, 6> {0x000000, 0x000000, 0x000000, 0x03BAEF, 0x000000, 0x000080}));
    EXPECT_EQ(view.captions,
        (std::array<std::string, 6> {"Czarny", "Czarny", "Czarny", "Złoty", "Czarny", "Brązowy"}));
    EXPECT_EQ(view.opor, "0");
    EXPECT_EQ(view.tol, "");
    // The k box starts as a placeholder; converting these same bands would write "0 k".
    EXPECT_EQ(view.k, "??? k");
}

struct AcceptedCase
{
    const char *name;
    BandNumber band;
    ColourCode code;
    TColor panel;
    const char *caption;
};

// Every colour that each band accepts, with what the panel and the label then show.
const AcceptedCase kAccepted[] = {
    {"band1_black", 1, 2, 0x000000, "Czarny"},
    {"band1_brown", 1, 3, 0x000080, "Brązowy"},
    {"band1_red", 1, 4, 0x0000FF, "Czerwony"},
    {"band1_orange", 1, 5, 0x0080FF, "Pomarańczowy"},
    {"band1_yellow", 1, 6, 0x00FFFF, "Żółty"},
    {"band1_green", 1, 7, 0x008000, "Zielony"},
    {"band1_blue", 1, 8, 0xFF0000, "Niebieski"},
    {"band1_violet", 1, 9, 0x800080, "Fioletowy"},
    {"band1_grey", 1, 10, 0x808080, "Szary"},
    {"band1_white", 1, 11, 0xFFFFFF, "Biały"},
    {"band2_black", 2, 2, 0x000000, "Czarny"},
    {"band2_white", 2, 11, 0xFFFFFF, "Biały"},
    {"band3_silver", 3, 0, 0xC0C0C0, "Srebrny"},
    {"band3_gold", 3, 1, 0x03BAEF, "Złoty"},
    {"band3_violet", 3, 9, 0x800080, "Fioletowy"},
    {"band4_silver", 4, 0, 0xC0C0C0, "Srebrny"},
    {"band4_brown", 4, 3, 0x000080, "Brązowy"},
    {"band4_red", 4, 4, 0x0000FF, "Czerwony"},
    {"band4_green", 4, 7, 0x008000, "Zielony"},
    {"band4_blue", 4, 8, 0xFF0000, "Niebieski"},
    {"band4_violet", 4, 9, 0x800080, "Fioletowy"},
    {"band4_grey", 4, 10, 0x808080, "Szary"},
};

// SetUp runs anew for each row, so no row sees the colours left by the one before.
class KolorAccepted : public KolorTest, public testing::WithParamInterface<AcceptedCase>
{
};

TEST_P(KolorAccepted, PaintsTheBandAndNamesItAndTouchesNoOtherBand)
{
    const AcceptedCase &c = GetParam();
    // Start from a state where every band differs from the case's colour.
    Kolor(state, view, 1, 6);
    Kolor(state, view, 2, 6);
    Kolor(state, view, 3, 6);
    Kolor(state, view, 4, 1);
    MemoryView expected = view;
    // Bands count from 1 and array slots from 0. Only this band is edited in the copy, so
    // comparing the whole view also covers the other five bands and the text boxes.
    expected.panels[c.band - 1] = c.panel;
    expected.captions[c.band - 1] = c.caption;

    Kolor(state, view, c.band, c.code);

    EXPECT_EQ(view, expected);
}

// The row's name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores. A blank or a hyphen would stop the test program.
INSTANTIATE_TEST_SUITE_P(Cases, KolorAccepted, testing::ValuesIn(kAccepted),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(KolorTest, StoresEachBandsValue)
{
    // A digit is the colour code less 2: grey, code 10, is 8.
    Kolor(state, view, 1, 10);
    EXPECT_EQ(state.FirstDigit, 8);
    Kolor(state, view, 2, 11);
    EXPECT_EQ(state.SecondDigit, 9);
    // For the multiplier the code less 2 is an exponent: violet, code 9, gives 10 to the 7th
    // power.
    Kolor(state, view, 3, 9);
    EXPECT_EQ(state.Multiplier, 10000000.0L);
    Kolor(state, view, 4, 7);
    EXPECT_EQ(state.ToleranceText, "+- 0.5% D");
    Kolor(state, view, 4, 8);
    EXPECT_EQ(state.ToleranceText, "+- 0.25% C"); // a full stop, not the list item's comma
    Kolor(state, view, 4, 9);
    EXPECT_EQ(state.ToleranceText, "+- 0.10% B");
    Kolor(state, view, 4, 10);
    EXPECT_EQ(state.ToleranceText, "+- 0.05% A");
    Kolor(state, view, 4, 0);
    EXPECT_EQ(state.ToleranceText, "+- 10% K");
}

struct RejectedCase
{
    const char *name;
    BandNumber band;
    int code;
};

// Bands 1 and 2 refuse silver and gold, which stand for no digit. Band 3 stops at violet, code 9,
// and band 4 refuses the colours without a tolerance. Bands 0, 7, -1 and INT32_MAX would reach
// outside the arrays if the number were used as an index before being checked.
const RejectedCase kRejected[] = {
    {"silver_on_band1", 1, 0},
    {"gold_on_band1", 1, 1},
    {"silver_on_band2", 2, 0},
    {"gold_on_band2", 2, 1},
    {"grey_on_band3", 3, 10},
    {"white_on_band3", 3, 11},
    {"black_on_band4", 4, 2},
    {"orange_on_band4", 4, 5},
    {"yellow_on_band4", 4, 6},
    {"white_on_band4", 4, 11},
    {"band0", 0, 2},
    {"silver_on_band5", 5, 0},
    {"white_on_band6", 6, 11},
    {"band7", 7, 2},
    {"negative_band", -1, 3},
    {"code12_on_band1", 1, 12},
    {"code255_on_band3", 3, 255},
    {"largest_band", INT32_MAX, 2},
};

class KolorRejected : public KolorTest, public testing::WithParamInterface<RejectedCase>
{
};

TEST_P(KolorRejected, ChangesNothing)
{
    const RejectedCase &c = GetParam();
    // Off the start-up colours, so a pick that went through shows on any band.
    Kolor(state, view, 1, 6);
    Kolor(state, view, 3, 4);
    Kolor(state, view, 5, 7);
    Kolor(state, view, 6, 8);
    const BandState before = state;
    const MemoryView viewBefore = view;

    // An exception would fail the test, so the pick has to be refused silently, and unchanged data
    // is the only sign of it.
    Kolor(state, view, c.band, static_cast<ColourCode>(c.code));

    EXPECT_TRUE(unchangedSince(before, viewBefore));
}

INSTANTIATE_TEST_SUITE_P(Cases, KolorRejected, testing::ValuesIn(kRejected),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(KolorTest, CallingTwiceIsTheSameAsOnce)
{
    Kolor(state, view, 3, 0);
    const BandState once = state;
    const MemoryView viewOnce = view;
    Kolor(state, view, 3, 0);
    EXPECT_TRUE(unchangedSince(once, viewOnce));
}

// The raw 80-bit pattern: 64-bit significand, then sign and 15-bit biased exponent.
std::pair<std::uint64_t, std::uint16_t> bitsOf(Extended value)
{
    // Extended often takes 12 or 16 bytes, of which ten hold the value and the rest is padding
    // with no fixed content, so only bytes 0 to 9 are read. This relies on the little-endian x87
    // layout, with the significand first.
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand = 0;
    std::uint16_t exponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&exponent, bytes + 8, 2);
    return {significand, exponent};
}

TEST(Multiplier, HundredthAndTenthAreTheNearestExtendedValues)
{
    // 0x3FF8 less the bias 0x3FFF is -7, and the significand over 2 to the 63rd is about 1.28, so
    // the value is 1.28 / 128 = 0.01. Comparing bits catches a constant that was first rounded to
    // double, which would leave the low bits zero.
    EXPECT_EQ(bitsOf(*MultiplierOf(0)),
        (std::pair<std::uint64_t, std::uint16_t> {0xA3D70A3D70A3D70AULL, 0x3FF8}));
    // Here the exponent is -4 and the significand about 1.6: 1.6 / 16 = 0.1. The last hex digit is
    // D because the repeating C digits round up.
    EXPECT_EQ(bitsOf(*MultiplierOf(1)),
        (std::pair<std::uint64_t, std::uint16_t> {0xCCCCCCCCCCCCCCCDULL, 0x3FFB}));
    EXPECT_EQ(*MultiplierOf(9), 10000000.0L);
    EXPECT_FALSE(MultiplierOf(10).has_value());
}

struct BoxTextCase
{
    const char *name;
    const char *message;
    const char *expected;
};

// What counts is how the last character sorts against the full stop, 0x2E. The slash, 0x2F, comes
// just after it and gets a stop; the hyphen, 0x2D, comes just before and gets none. In UTF-8 "ć"
// ends in byte 0x87, which is negative as a signed char, so a signed comparison would go wrong.
// The empty message has no last character to look at.
const BoxTextCase kBoxTexts[] = {
    {"letter_gets_full_stop", "Floating point overflow", "Floating point overflow."},
    {"digit_gets_full_stop", "abc 9", "abc 9."},
    {"national_letter_gets_full_stop", "zażółć", "zażółć."},
    {"full_stop_stays", "done.", "done."},
    {"blank_stays", "text ", "text "},
    {"apostrophe_stays", "'x'", "'x'"},
    {"closing_parenthesis_stays", "(x)", "(x)"},
    {"comma_stays", "a,", "a,"},
    {"hyphen_stays", "a-", "a-"},
    {"slash_gets_full_stop", "a/", "a/."},
    {"empty_stays_empty", "", ""},
};

class ErrorBoxTextTable : public testing::TestWithParam<BoxTextCase>
{
};

TEST_P(ErrorBoxTextTable, AppendsAFullStopAfterCharactersThatSortAfterIt)
{
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorBoxTextTable, testing::ValuesIn(kBoxTexts),
    [](const auto &row) { return std::string(row.param.name); });

// --- five and six bands ---

TEST_F(KolorTest, StartUpGivesTheHiddenBandsBlackAndBrown)
{
    EXPECT_EQ(state.ThirdDigit, 0);
    EXPECT_EQ(state.CoefficientText, "100 ppm/K");
    EXPECT_EQ(state.BandCount, 4);
    // Hidden bands hold real colours from the start, so showing them later needs no painting.
    EXPECT_EQ(view.panel(kThirdDigitBand), 0x000000u);
    EXPECT_EQ(view.caption(kThirdDigitBand), "Czarny");
    EXPECT_EQ(view.panel(kCoefficientBand), 0x000080u);
    EXPECT_EQ(view.caption(kCoefficientBand), "Brązowy");
    EXPECT_EQ(view.twr, "");
}

// Bands 5 and 6 by identity, every code: what each takes, and what the panel, the label
// and the state then hold. Bands 1 to 4 are covered above.
struct HiddenBandCase
{
    const char *name;
    BandNumber band;
    ColourCode code;
    TColor panel; // 0xFFFFFFFF: the code is refused
    const char *caption;
    const char *coefficient; // band 6 only
    std::int32_t digit;      // band 5 only
};

// The panel colours in these tables fit in 24 bits, so none can equal this mark.
constexpr TColor kRefused = 0xFFFFFFFF;

// Coefficients do not fall steadily with the code: orange is 15 and yellow 25. In refused rows the
// caption, text and digit are fillers that are not compared.
const HiddenBandCase kHiddenBands[] = {
    {"third_digit_silver_refused", 5, 0, kRefused, "", "", 0},
    {"third_digit_gold_refused", 5, 1, kRefused, "", "", 0},
    {"third_digit_black", 5, 2, 0x000000, "Czarny", "", 0},
    {"third_digit_orange", 5, 5, 0x0080FF, "Pomarańczowy", "", 3},
    {"third_digit_grey", 5, 10, 0x808080, "Szary", "", 8},
    {"third_digit_white", 5, 11, 0xFFFFFF, "Biały", "", 9},
    {"third_digit_code_12_refused", 5, 12, kRefused, "", "", 0},
    {"coefficient_silver_refused", 6, 0, kRefused, "", "", 0},
    {"coefficient_gold_refused", 6, 1, kRefused, "", "", 0},
    {"coefficient_black", 6, 2, 0x000000, "Czarny", "250 ppm/K", 0},
    {"coefficient_brown", 6, 3, 0x000080, "Brązowy", "100 ppm/K", 0},
    {"coefficient_red", 6, 4, 0x0000FF, "Czerwony", "50 ppm/K", 0},
    {"coefficient_orange", 6, 5, 0x0080FF, "Pomarańczowy", "15 ppm/K", 0},
    {"coefficient_yellow", 6, 6, 0x00FFFF, "Żółty", "25 ppm/K", 0},
    {"coefficient_green", 6, 7, 0x008000, "Zielony", "20 ppm/K", 0},
    {"coefficient_blue", 6, 8, 0xFF0000, "Niebieski", "10 ppm/K", 0},
    {"coefficient_violet", 6, 9, 0x800080, "Fioletowy", "5 ppm/K", 0},
    {"coefficient_grey", 6, 10, 0x808080, "Szary", "1 ppm/K", 0},
    {"coefficient_white_refused", 6, 11, kRefused, "", "", 0},
    {"band_7_refused", 7, 2, kRefused, "", "", 0},
};

class KolorHiddenBand : public KolorTest, public testing::WithParamInterface<HiddenBandCase>
{
};

TEST_P(KolorHiddenBand, TakesItsColoursWhateverTheCountAndTouchesNoOtherBand)
{
    const HiddenBandCase &c = GetParam();
    // Bands 5 and 6 start on a colour other than the row's, so a missed change shows.
    const ColourCode other = c.code == 6 ? 7 : 6;
    Kolor(state, view, kThirdDigitBand, other);
    Kolor(state, view, kCoefficientBand, other);
    const BandState before = state;
    const MemoryView viewBefore = view;

    Kolor(state, view, c.band, c.code); // four bands shown: 5 and 6 are hidden

    BandState expectedState = before;
    MemoryView expectedView = viewBefore;
    // This check also keeps the band 7 row away from the six-element arrays, where its index would
    // be 6. An accepted pick may change one state field: the digit for band 5, the coefficient
    // text for band 6.
    if (c.panel != kRefused) {
        expectedView.panels[c.band - 1] = c.panel;
        expectedView.captions[c.band - 1] = c.caption;
        if (c.band == kThirdDigitBand)
            expectedState.ThirdDigit = c.digit;
        else
            expectedState.CoefficientText = c.coefficient;
    }
    EXPECT_EQ(state, expectedState);
    EXPECT_EQ(view, expectedView);
    // BandAccepts has to agree with what Kolor just did.
    EXPECT_EQ(BandAccepts(c.band, c.code), c.panel != kRefused);
}

INSTANTIATE_TEST_SUITE_P(Cases, KolorHiddenBand, testing::ValuesIn(kHiddenBands),
    [](const auto &row) { return std::string(row.param.name); });

// The bands BandAt must name under one count. Positions count from 1, so slot 0 is outside on the
// left, and slot 7 is past the widest layout; both are 0 in each row.
struct LayoutCase
{
    const char *name;
    int count;
    std::array<BandNumber, 8> atPosition; // positions 0..7; 0 where no band is shown
};

// With five bands the third digit, band 5, takes the third place and pushes the multiplier, band
// 3, to the fourth. A count outside 3 to 6 gives 0 at each position.
const LayoutCase kLayouts[] = {
    {"four_bands", 4, {0, 1, 2, 3, 4, 0, 0, 0}},
    {"five_bands", 5, {0, 1, 2, 5, 3, 4, 0, 0}},
    {"six_bands", 6, {0, 1, 2, 5, 3, 4, 6, 0}},
    // Three bands: the two digits and the multiplier, no tolerance band.
    {"three_bands", 3, {0, 1, 2, 3, 0, 0, 0, 0}},
    {"two_bands", 2, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"seven_bands", 7, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"no_bands", 0, {0, 0, 0, 0, 0, 0, 0, 0}},
};

class BandAtTable : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(BandAtTable, NamesTheBandAtEachPositionFromTheLeft)
{
    const LayoutCase &c = GetParam();
    for (int position = 0; position < 8; ++position)
        EXPECT_EQ(BandAt(c.count, position), c.atPosition[position]) << "position " << position;
    EXPECT_EQ(BandAt(c.count, -1), 0);
    EXPECT_EQ(BandAt(c.count, INT32_MAX), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BandAtTable, testing::ValuesIn(kLayouts),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(KolorTest, SetBandCountTakesThreeToSixAndChangesNoValue)
{
    // yellow, violet, (black), red, gold, (brown): every role away from its start-up colour
    // would hide a role that the switch forgets, so most are moved.
    Kolor(state, view, kFirstDigitBand, 6);
    Kolor(state, view, kSecondDigitBand, 9);
    Kolor(state, view, kThirdDigitBand, 5);
    Kolor(state, view, kMultiplierBand, 4);
    Kolor(state, view, kToleranceBand, 3);
    Kolor(state, view, kCoefficientBand, 8);
    view.opor = "4700";
    view.tol = "+- 1% F";
    view.twr = "10 ppm/K";
    view.k = "4,7 k";
    const MemoryView viewBefore = view;
    BandState expected = state;

    // The order mixes single steps with jumps in both directions and ends on 4. Only BandCount
    // moves in the expected state, so any value lost in a switch shows.
    for (const int count : {5, 4, 6, 3, 5, 6, 3, 4}) {
        EXPECT_TRUE(SetBandCount(state, count));
        expected.BandCount = count;
        EXPECT_EQ(state, expected) << "count " << count;
        EXPECT_EQ(view, viewBefore) << "count " << count;
    }
    // Refused counts must leave the last accepted one, 4, in force.
    for (const int refused : {2, 7, 0, -4, 40}) {
        EXPECT_FALSE(SetBandCount(state, refused));
        EXPECT_EQ(state, expected) << "count " << refused;
    }
}

TEST(ToleranceTable, BoxItemsAndBandTextsFollowOneTable)
{
    // Box items have a decimal comma and band texts a full stop: "+- 0,5% D" against "+- 0.5% D".
    // The two spellings are not interchangeable when texts are compared.
    EXPECT_EQ(std::vector<std::string>(kToleranceItems.begin(), kToleranceItems.end()),
        (std::vector<std::string> {"+- 10% K", "+- 5% J", "+- 1% F", "+- 2% G", "+- 0,5% D",
            "+- 0,25% C", "+- 0,10% B", "+- 0,05% A"}));
    const std::pair<ColourCode, const char *> bandTexts[]
        = {{0, "+- 10% K"}, {1, "+- 5% J"}, {3, "+- 1% F"}, {4, "+- 2% G"}, {7, "+- 0.5% D"},
            {8, "+- 0.25% C"}, {9, "+- 0.10% B"}, {10, "+- 0.05% A"}};
    for (const auto &[code, text] : bandTexts)
        EXPECT_EQ(ToleranceTextOf(code), text) << int(code);
    for (const int code : {2, 5, 6, 11, 12})
        EXPECT_FALSE(ToleranceTextOf(static_cast<ColourCode>(code)).has_value()) << code;
}

TEST(CoefficientTable, TheBoxListsTheNineTextsInColourOrder)
{
    // The item's place gives its colour: index i belongs to code i + 2, so "15 ppm/K" at index 3
    // is orange, code 5. The list is not sorted by size.
    EXPECT_EQ(std::vector<std::string>(kCoefficientItems.begin(), kCoefficientItems.end()),
        (std::vector<std::string> {"250 ppm/K", "100 ppm/K", "50 ppm/K", "15 ppm/K", "25 ppm/K",
            "20 ppm/K", "10 ppm/K", "5 ppm/K", "1 ppm/K"}));
    for (const int code : {0, 1, 11, 12, 255})
        EXPECT_FALSE(CoefficientTextOf(static_cast<ColourCode>(code)).has_value()) << code;
}

struct ViewBandCase
{
    const char *name;
    BandNumber band;
};

// The extremes matter for the index band - 1: in 32 bits INT32_MIN - 1 overflows, so the range has
// to be checked before subtracting.
const ViewBandCase kViewBandsOutside[] = {
    {"band_0", 0},
    {"band_7", 7},
    {"negative", -1},
    {"smallest", INT32_MIN},
    {"largest", INT32_MAX},
};

class MemoryViewOutside : public KolorTest, public testing::WithParamInterface<ViewBandCase>
{
};

TEST_P(MemoryViewOutside, ABandOutsideOneToSixChangesNothing)
{
    const MemoryView before = view;
    view.setPanelColor(GetParam().band, 0x123456);
    view.setLabelCaption(GetParam().band, "Nikt");
    EXPECT_EQ(view, before);
    EXPECT_EQ(view.panel(GetParam().band), clBlack);
    EXPECT_EQ(view.caption(GetParam().band), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoryViewOutside, testing::ValuesIn(kViewBandsOutside),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(KolorTest, MemoryViewReadsEverySixBandsByIdentity)
{
    // Each band gets a colour of its own, band 2 for instance 0x200000. All are written before any
    // is read back, so a write that lands on another band shows.
    for (BandNumber band = 1; band <= kMaxBands; ++band) {
        view.setPanelColor(band, 0x100000u * static_cast<TColor>(band));
        view.setLabelCaption(band, "pasek " + std::to_string(band));
    }
    // Reading the array directly keeps the setter and the reader from agreeing on the same wrong
    // slot.
    EXPECT_EQ(view.panels,
        (std::array<TColor, 6> {0x100000, 0x200000, 0x300000, 0x400000, 0x500000, 0x600000}));
    for (BandNumber band = 1; band <= kMaxBands; ++band) {
        EXPECT_EQ(view.panel(band), 0x100000u * static_cast<TColor>(band));
        EXPECT_EQ(view.caption(band), "pasek " + std::to_string(band));
    }
}

} // namespace

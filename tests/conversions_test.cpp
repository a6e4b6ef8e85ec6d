// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// GradButton3Click and GradButton2Click on an in-memory window with four, five and six
// bands: the tables of cases, the three errors with nothing changed, and the tolerance and
// coefficient box matching.
#include "colour_names.h"
#include "model/conversion_error.h"
#include "model/conversions.h"
#include "model/memory_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Colour = ColourName;

// The tables are written with ","; with "." the same cases read with "." in every number.
std::string withSeparator(std::string text, DecimalSeparator separator)
{
    // Changes its own copy, and only for the full stop: "4,7 k" becomes "4.7 k", while with the
    // comma the text comes back as it was. It serves the number texts of Opor and k. The expected
    // tolerance texts do not pass through it, because they keep their full stop under either
    // separator.
    if (separator == U'.') {
        for (char &c : text) {
            if (c == ',')
                c = '.';
        }
    }
    return text;
}

// What a band shows and stores for each colour, written out from the colour code's tables
// rather than read from the model: the panel colour, the name, the multiplier and the
// coefficient text.
constexpr TColor kPanelOf[] = {0xC0C0C0, 0x03BAEF, 0x000000, 0x000080, 0x0000FF, 0x0080FF, 0x00FFFF,
    0x008000, 0xFF0000, 0x800080, 0x808080, 0xFFFFFF};
// Indexed by colour code like the panel colours, from silver at 0 to white at 11.
const char *const kNameOf[] = {"Srebrny", "Złoty", "Czarny", "Brązowy", "Czerwony", "Pomarańczowy",
    "Żółty", "Zielony", "Niebieski", "Fioletowy", "Szary", "Biały"};
// Entry n is 10 to the power n - 2, so violet, 9, gives 10000000. The table ends at violet; grey
// and white must not be used as an index here.
constexpr Extended kMultiplierOf[]
    = {0.01L, 0.1L, 1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L, 100000.0L, 1000000.0L, 10000000.0L};
// Silver, gold and white carry no coefficient and are null. Comparing a std::string with a null
// pointer is undefined, so only black to grey may be looked up.
const char *const kCoefficientOf[] = {nullptr, nullptr, "250 ppm/K", "100 ppm/K", "50 ppm/K",
    "15 ppm/K", "25 ppm/K", "20 ppm/K", "10 ppm/K", "5 ppm/K", "1 ppm/K", nullptr};

// The band at each position from the left, by count: 3, 4, 5 and 6 at 0..3.
constexpr BandNumber kFromTheLeft[4][6]
    = {{1, 2, 3}, {1, 2, 3, 4}, {1, 2, 5, 3, 4}, {1, 2, 5, 3, 4, 6}};

// Needs a count of 3 to 6 and a position of 1 to 6, and checks neither. bandAt(5, 4) reads row 2,
// column 3 and gives 3, the multiplier band. Positions past the count fall on slots that the short
// initialisers leave at 0, which is no band.
BandNumber bandAt(int count, int position)
{
    return kFromTheLeft[count - 3][position - 1];
}

// Each table row runs once per separator, and this suffix keeps the two test names apart. It is
// spelled out because a test name cannot hold a comma or a full stop.
std::string separatorName(DecimalSeparator separator)
{
    return separator == U',' ? "_comma" : "_point";
}

// Drives both conversions without a real window. GradButton3Click goes from the bands to the boxes
// Opor, Tol, k and, with six bands, Twr. GradButton2Click goes the other way, from the typed Opor
// and the chosen Tol and Twr to the bands, and also writes k. State and view describe the same
// bands, so the tests paint through Kolor, which updates both; changing one alone would make them
// disagree. FormCreate runs before each test and leaves four bands, a gold tolerance and empty Tol
// and Twr boxes.
class ConversionTest : public testing::Test
{
protected:
    void SetUp() override { FormCreate(state, view); }

    // Paints by band number, which with four bands is also the order from the left. Bands 5 and 6
    // keep what they had.
    void setBands(Colour b1, Colour b2, Colour b3, Colour b4)
    {
        Kolor(state, view, 1, b1);
        Kolor(state, view, 2, b2);
        Kolor(state, view, 3, b3);
        Kolor(state, view, 4, b4);
    }

    // Runs the resistance-to-colour conversion expecting an error; returns its box text and
    // checks that the whole state and the whole window are as they were.
    std::string expectFailureChangingNothing(DecimalSeparator separator = U',')
    {
        // Copied before the call, because a conversion that failed halfway could already have
        // painted a band. A failed conversion has to be all or nothing.
        const BandState before = state;
        const MemoryView viewBefore = view;
        std::string boxText;
        try {
            GradButton2Click(state, view, separator);
            // This records the failure and carries on, so boxText stays empty and the caller's
            // comparison fails as well. An exception of another type is not caught here and fails
            // the test by itself.
            ADD_FAILURE() << "no error for '" << view.opor << "'";
        } catch (const ConversionError &e) {
            // The tables therefore expect the full stop that ErrorBoxText adds after "value".
            boxText = ErrorBoxText(e.message());
        }
        EXPECT_EQ(state, before);
        EXPECT_EQ(view, viewBefore);
        return boxText;
    }

    BandState state;
    MemoryView view;
};

TEST_F(ConversionTest, ColourToResistanceUsesTheSeparatorForNumbersOnly)
{
    // 47 x 0.01 is 0.47 ohm, and k is that divided by 1000.
    setBands(yellow, violet, silver, blue);
    GradButton3Click(state, view, U'.');
    EXPECT_EQ(view.opor, "0.47");
    EXPECT_EQ(view.tol, "+- 0.25% C");
    EXPECT_EQ(view.k, "0.00047 k");
}

TEST_F(ConversionTest, ColourToResistanceChangesNoBand)
{
    setBands(brown, black, violet, blue);
    const MemoryView before = view;
    GradButton3Click(state, view, U',');
    // Only the bands are compared, since the conversion is meant to write Opor, Tol and k.
    EXPECT_EQ(view.panels, before.panels);
    EXPECT_EQ(view.captions, before.captions);
}

// A typed text and the exact error it must give. The box quotes opor as typed, blanks included,
// not a trimmed or recalculated number.
struct FailureCase
{
    const char *name;
    const char *opor;
    DecimalSeparator separator;
    const char *boxText;
};

// "1E5000" and "1E0500" end differently: the first is refused as text, the second is read as 1E500
// and overflows. 1,8E306 itself fits a double, whose limit is about 1.797E308, but a hundred times
// it does not, and an overflow is expected. The range messages end in a closing parenthesis, which
// sorts before the full stop, so ErrorBoxText adds nothing to them.
const FailureCase kFailures[] = {
    {"point_with_comma_separator", "4.7", U',', "'4.7' is not a valid floating point value."},
    {"empty", "", U',', "'' is not a valid floating point value."},
    {"letters", "abc", U',', "'abc' is not a valid floating point value."},
    {"inner_space", "1 000", U',', "'1 000' is not a valid floating point value."},
    {"double_minus", "--5", U',', "'--5' is not a valid floating point value."},
    {"lone_plus", "+", U',', "'+' is not a valid floating point value."},
    {"lone_minus", "-", U',', "'-' is not a valid floating point value."},
    {"exponent_too_long", "1E5000", U',', "'1E5000' is not a valid floating point value."},
    {"overflow", "1E0500", U',', "Floating point overflow."},
    {"overflow_just_past_double", "1,8E306", U',', "Floating point overflow."},
    // Values whose digits cannot be written with four bands; the box adds no full stop.
    {"zero", "0", U',',
        "Wartości '0' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"hundredth", "0,01", U',',
        "Wartości '0,01' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"below_a_tenth", "0,047", U',',
        "Wartości '0,047' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"negative", "-47", U',',
        "Wartości '-47' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"above_990_megaohms", "4700000000", U',',
        "Wartości '4700000000' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"exponent_form_s", "1E13", U',',
        "Wartości '1E13' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"lone_separator", ",", U',',
        "Wartości ',' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"negative_zero", " -0 ", U',',
        "Wartości ' -0 ' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"point_separator_in_message", "0.05", U'.',
        "Wartości '0.05' nie da się zapisać czterema paskami (zakres od 0.1 Ω do 990 MΩ)"},
    // An RKM code out of range keeps its text in the message; a code with a tolerance letter
    // is not a resistance.
    {"rkm_milli_below_range", "4m7", U',',
        "Wartości '4m7' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"rkm_giga_above_range", " 1G0", U',',
        "Wartości ' 1G0' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"rkm_zero", "0R", U',',
        "Wartości '0R' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"rkm_tolerance_letter", "4K7J", U',', "'4K7J' is not a valid floating point value."},
    {"rkm_inner_blank", "4 K7", U',', "'4 K7' is not a valid floating point value."},
    {"rkm_sixteen_digits", "1234567890123456R", U',',
        "'1234567890123456R' is not a valid floating point value."},
    {"rkm_decimal_comma", "4,7K", U',', "'4,7K' is not a valid floating point value."},
};

// In an RKM code the letter stands where the decimal separator would: 4m7 is 0,0047 ohm and 1G0 is
// 1000000000 ohm, both outside 0,1 to 990000000. The code of sixteen digits is refused as text,
// although its value would be out of range too.
class ResistanceToColourFailure : public ConversionTest,
                                  public testing::WithParamInterface<FailureCase>
{
};

TEST_P(ResistanceToColourFailure, ShowsTheErrorAndChangesNothing)
{
    const FailureCase &c = GetParam();
    // Red, red, orange is 22 x 1000 = 22000 ohm, so k holds "22 k" before the failing call.
    setBands(red, red, orange, brown);
    GradButton3Click(state, view, U','); // fills k and Tol, so a change to them would show
    view.opor = c.opor;
    // A real list item that names grey while band 4 is brown. If the tolerance were applied before
    // the resistance was found good, band 4 would change and the comparison would catch it.
    view.tol = "+- 0,05% A";
    EXPECT_EQ(expectFailureChangingNothing(c.separator), c.boxText);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResistanceToColourFailure, testing::ValuesIn(kFailures),
    [](const auto &row) { return std::string(row.param.name); });

// A text for the Tol box and what band 4 must hold afterwards. Gold is the start-up colour, so the
// rows that expect a match use the other seven tolerance colours.
struct ToleranceCase
{
    const char *name;
    const char *tol;
    Colour band4; // gold means band 4 stays as it was
    const char *toleranceText;
};

// The box and the state spell fractions differently: the item "+- 0,5% D" stores "+- 0.5% D". The
// whole text has to match, so the band's own spelling, a small letter or an extra blank leaves the
// band alone.
const ToleranceCase kTolerances[] = {
    {"item_10_K", "+- 10% K", silver, "+- 10% K"},
    {"item_1_F", "+- 1% F", brown, "+- 1% F"},
    {"item_2_G", "+- 2% G", red, "+- 2% G"},
    {"item_0_5_D", "+- 0,5% D", green, "+- 0.5% D"},
    {"item_0_25_C", "+- 0,25% C", blue, "+- 0.25% C"},
    {"item_0_10_B", "+- 0,10% B", violet, "+- 0.10% B"},
    {"item_0_05_A", "+- 0,05% A", grey, "+- 0.05% A"},
    {"empty_stays", "", gold, "+- 5% J"},
    {"band_text_with_full_stop_stays", "+- 0.25% C", gold, "+- 5% J"},
    {"lower_case_letter_stays", "+- 5% j", gold, "+- 5% J"},
    {"leading_space_stays", " +- 1% F", gold, "+- 5% J"},
    {"trailing_space_stays", "+- 1% F ", gold, "+- 5% J"},
};

class ToleranceBox : public ConversionTest, public testing::WithParamInterface<ToleranceCase>
{
};

TEST_P(ToleranceBox, SetsBandFourOnlyForAnExactListItem)
{
    const ToleranceCase &c = GetParam();
    // The resistance has to be one that converts, since an error leaves all the bands untouched
    // whatever Tol holds.
    view.opor = "47";
    view.tol = c.tol;
    GradButton2Click(state, view, U',');
    EXPECT_EQ(view.panel(4), kPanelOf[c.band4]);
    EXPECT_EQ(view.caption(4), kNameOf[c.band4]);
    EXPECT_EQ(state.ToleranceText, c.toleranceText);
    EXPECT_EQ(view.tol, c.tol); // the box itself is never written
}

INSTANTIATE_TEST_SUITE_P(Cases, ToleranceBox, testing::ValuesIn(kTolerances),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(ConversionTest, RoundTripFromColoursBackToTheSameColours)
{
    // Every value the bands can show reads back to the same bands (0,1 ohm to 990 megaohm).
    for (ColourCode b1 = brown; b1 <= white; ++b1) {
        // The first band starts at brown because a leading black does not come back: black,
        // orange, black is 3 ohm, which would return as orange, black, gold. With nine first
        // digits and ten multipliers, 90 settings are tried.
        for (ColourCode b3 = silver; b3 <= violet; ++b3) {
            // The loops count in ColourCode because ++ is not defined for the enum; the casts turn
            // the codes back into colours.
            setBands(Colour(b1), Colour(orange), Colour(b3), gold);
            GradButton3Click(state, view, U',');
            const auto panels = view.panels;
            // Without this reset the old panels would still be in place, and a conversion that did
            // nothing would pass. Tol now holds "+- 5% J", a list item that gives gold again.
            setBands(black, black, black, gold);
            GradButton2Click(state, view, U',');
            EXPECT_EQ(view.panels, panels) << "bands " << int(b1) << ", orange, " << int(b3);
        }
    }
}

// --- five and six bands ---

// Bands named as the window shows them, from the left, for the state's count.
class BandCountTest : public ConversionTest
{
protected:
    // Sets the count, then paints each place through bandAt. The list may be shorter than the
    // count, leaving the later bands alone, or longer: the surplus places map to band 0, which
    // Kolor ignores. ASSERT_TRUE leaves only this helper, so a caller goes on after a failure
    // here.
    void showBands(int count, const std::vector<Colour> &fromTheLeft)
    {
        ASSERT_TRUE(SetBandCount(state, count));
        for (std::size_t i = 0; i < fromTheLeft.size(); ++i)
            Kolor(state, view, bandAt(count, static_cast<int>(i) + 1), fromTheLeft[i]);
    }

    // The panels from the left, as many as the count shows.
    std::vector<TColor> shownPanels() const
    {
        std::vector<TColor> panels;
        // Walks places rather than band numbers, so with five bands the order read is 1, 2, 5, 3,
        // 4.
        for (int position = 1; position <= state.BandCount; ++position)
            panels.push_back(view.panel(bandAt(state.BandCount, position)));
        return panels;
    }

    // What the panels show for these colours.
    static std::vector<TColor> panelsOf(const std::vector<Colour> &colours)
    {
        std::vector<TColor> panels;
        // The expected colours come from the table in this file, so a wrong colour in the model is
        // not compared with itself.
        for (const Colour colour : colours)
            panels.push_back(kPanelOf[colour]);
        return panels;
    }
};

// Colours from the left and the texts they must produce. The numbers in opor and k are written
// with a comma and adapted to the separator of the run; tol is compared as it stands.
struct ToOhmsCase
{
    const char *name;
    int count;
    std::vector<Colour> bands; // from the left
    const char *opor;
    const char *tol;
    const char *twr; // nullptr: Twr keeps its text
    const char *k;
};

// The value is the digits times the multiplier, with two digits for three or four bands and three
// for five or six: yellow, violet, green, brown is 475 x 10 = 4750. A leading black counts as
// zero, so black, yellow, black is 4. k is the value over 1000 and turns to exponent form when
// very small: 0,1 ohm gives "0,0001 k" but 0,09 ohm gives "9E-5 k". The "+- 20% M" of three bands
// is not among the items of the tolerance box.
const ToOhmsCase kToOhms[] = {
    {"four_start_up_state", 4, {black, black, black, gold}, "0", "+- 5% J", nullptr, "0 k"},
    {"four_yellow_violet_red_gold", 4, {yellow, violet, red, gold}, "4700", "+- 5% J", nullptr,
        "4,7 k"},
    {"four_yellow_violet_gold_brown", 4, {yellow, violet, gold, brown}, "4,7", "+- 1% F", nullptr,
        "0,0047 k"},
    {"four_yellow_violet_silver_green", 4, {yellow, violet, silver, green}, "0,47", "+- 0.5% D",
        nullptr, "0,00047 k"},
    {"four_black_brown_silver_silver", 4, {black, brown, silver, silver}, "0,01", "+- 10% K",
        nullptr, "1E-5 k"},
    {"four_black_white_silver_red", 4, {black, white, silver, red}, "0,09", "+- 2% G", nullptr,
        "9E-5 k"},
    {"four_brown_black_silver_violet", 4, {brown, black, silver, violet}, "0,1", "+- 0.10% B",
        nullptr, "0,0001 k"},
    {"four_brown_black_violet_blue", 4, {brown, black, violet, blue}, "100000000", "+- 0.25% C",
        nullptr, "100000 k"},
    {"four_white_white_violet_grey", 4, {white, white, violet, grey}, "990000000", "+- 0.05% A",
        nullptr, "990000 k"},
    {"four_black_yellow_black_gold", 4, {black, yellow, black, gold}, "4", "+- 5% J", nullptr,
        "0,004 k"},
    {"five_start_up", 5, {black, black, black, black, gold}, "0", "+- 5% J", nullptr, "0 k"},
    {"five_yellow_violet_black_red_gold", 5, {yellow, violet, black, red, gold}, "47000", "+- 5% J",
        nullptr, "47 k"},
    {"five_yellow_violet_black_brown_brown", 5, {yellow, violet, black, brown, brown}, "4700",
        "+- 1% F", nullptr, "4,7 k"},
    {"five_yellow_violet_green_brown_red", 5, {yellow, violet, green, brown, red}, "4750",
        "+- 2% G", nullptr, "4,75 k"},
    {"five_lowest_brown_black_black_silver", 5, {brown, black, black, silver, green}, "1",
        "+- 0.5% D", nullptr, "0,001 k"},
    {"five_highest_white_white_white_violet", 5, {white, white, white, violet, violet},
        "9990000000", "+- 0.10% B", nullptr, "9990000 k"},
    {"five_black_black_brown_silver", 5, {black, black, brown, silver, grey}, "0,01", "+- 0.05% A",
        nullptr, "1E-5 k"},
    {"five_red_red_red_gold", 5, {red, red, red, gold, silver}, "22,2", "+- 10% K", nullptr,
        "0,0222 k"},
    {"six_start_up", 6, {black, black, black, black, gold, brown}, "0", "+- 5% J", "100 ppm/K",
        "0 k"},
    {"six_brown_black_black_red_brown_red", 6, {brown, black, black, red, brown, red}, "10000",
        "+- 1% F", "50 ppm/K", "10 k"},
    {"six_orange_orange_black_gold_blue_black", 6, {orange, orange, black, gold, blue, black}, "33",
        "+- 0.25% C", "250 ppm/K", "0,033 k"},
    {"six_highest_with_grey_coefficient", 6, {white, white, white, violet, violet, grey},
        "9990000000", "+- 0.10% B", "1 ppm/K", "9990000 k"},
    // Four bands read two digits and leave Twr alone, whatever the hidden bands hold.
    {"four_ignores_third_digit_and_coefficient", 4, {yellow, violet, red, gold}, "4700", "+- 5% J",
        nullptr, "4,7 k"},
    // Three bands read two digits and mean +-20 %, whatever the hidden tolerance band holds.
    {"three_start_up", 3, {black, black, black}, "0", "+- 20% M", nullptr, "0 k"},
    {"three_yellow_violet_red", 3, {yellow, violet, red}, "4700", "+- 20% M", nullptr, "4,7 k"},
    {"three_lowest_brown_black_silver", 3, {brown, black, silver}, "0,1", "+- 20% M", nullptr,
        "0,0001 k"},
    {"three_highest_white_white_violet", 3, {white, white, violet}, "990000000", "+- 20% M",
        nullptr, "990000 k"},
    {"three_black_white_gold", 3, {black, white, gold}, "0,9", "+- 20% M", nullptr, "0,0009 k"},
};

// The tolerance band hidden by three bands is set to brown (+- 1% F) before each row.
class ColourToResistance
    : public BandCountTest,
      public testing::WithParamInterface<std::tuple<ToOhmsCase, DecimalSeparator>>
{
};

TEST_P(ColourToResistance, ReadsTheCountsDigitsAndWithSixBandsTheCoefficient)
{
    const auto &[c, separator] = GetParam();
    // Hidden bands away from black and brown, so a count that reads them shows.
    Kolor(state, view, kThirdDigitBand, white);
    // If four bands read the hidden white as a digit, yellow, violet, red would give 479 x 100 =
    // 47900 instead of 4700.
    Kolor(state, view, kCoefficientBand, violet);
    // Reading this band by mistake would give "+- 1% F" instead of "+- 20% M". With more bands,
    // showBands paints the tolerance from the row.
    if (c.count == 3)
        Kolor(state, view, kToleranceBand, brown);
    view.twr = "Twr przed";
    // Has to follow the lines above: it overwrites the bands that the row shows and leaves the
    // hidden ones as just set.
    showBands(c.count, c.bands);
    GradButton3Click(state, view, separator);
    EXPECT_EQ(view.opor, withSeparator(c.opor, separator));
    EXPECT_EQ(view.tol, c.tol);
    // The marker text survives only if Twr is not written at all; clearing the box would fail as
    // well.
    EXPECT_EQ(view.twr, c.twr ? c.twr : "Twr przed");
    EXPECT_EQ(view.k, withSeparator(c.k, separator));
    EXPECT_EQ(shownPanels(), panelsOf(c.bands)); // no band changes
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourToResistance,
    testing::Combine(testing::ValuesIn(kToOhms), testing::Values(U',', U'.')), [](const auto &row) {
        // Combine pairs each row with both separators, so the parameter is a tuple and the row's
        // name alone would occur twice.
        return std::string(std::get<0>(row.param).name) + separatorName(std::get<1>(row.param));
    });

// A typed resistance and the bands it decides: three colours for three or four bands, four for
// five or six. The tolerance and the coefficient are left out because they come from other boxes.
struct ToColoursCase
{
    const char *name;
    int count;
    const char *opor;
    std::vector<Colour> bands; // the digits and the multiplier, from the left
    const char *k;
};

// Extra digits are cut, not rounded: 4790 on four bands is 47 x 100, while k still shows 4,79. A
// third digit calls for a smaller multiplier: 4700 is 47 x 100, red, or 470 x 10, brown. A short
// number is filled up with zeros: 1 ohm is 10 x 0,1 on four bands and 100 x 0,01 on five. Cutting
// also lets in values just above the top setting: 999999999,99 becomes 99 x 10000000.
const ToColoursCase kToColours[] = {
    {"four_ohms_4700", 4, "4700", {yellow, violet, red}, "4,7 k"},
    {"four_ohms_47", 4, "47", {yellow, violet, black}, "0,047 k"},
    {"four_ohms_4_7", 4, "4,7", {yellow, violet, gold}, "0,0047 k"},
    {"four_ohms_0_47", 4, "0,47", {yellow, violet, silver}, "0,00047 k"},
    {"four_ohms_68000", 4, "68000", {blue, grey, orange}, "68 k"},
    {"four_ohms_470_million", 4, "470000000", {yellow, violet, violet}, "470000 k"},
    {"four_third_digit_is_cut_4750", 4, "4750", {yellow, violet, red}, "4,75 k"},
    {"four_third_digit_is_cut_4790", 4, "4790", {yellow, violet, red}, "4,79 k"},
    {"four_one_ohm", 4, "1", {brown, black, gold}, "0,001 k"},
    {"four_five_ohms", 4, "5", {green, black, gold}, "0,005 k"},
    {"four_tenth_of_an_ohm", 4, "0,1", {brown, black, silver}, "0,0001 k"},
    {"four_spaces_around", 4, " 47 ", {yellow, violet, black}, "0,047 k"},
    {"four_plus_sign", 4, "+47", {yellow, violet, black}, "0,047 k"},
    {"four_top_of_the_range", 4, "990000000", {white, white, violet}, "990000 k"},
    // A fraction of S is cut off, not read as digits: 0,475 is 0,47 ohm, not 47 ohm.
    {"four_fraction_of_s_is_cut_0_475", 4, "0,475", {yellow, violet, silver}, "0,000475 k"},
    {"four_fraction_of_s_is_cut_1_234", 4, "1,234", {brown, red, gold}, "0,001234 k"},
    {"four_eleven_digits_cut", 4, "999999999,99", {white, white, violet}, "999999,99999 k"},
    {"four_exponent_typed", 4, "4,7E3", {yellow, violet, red}, "4,7 k"},
    // RKM codes read as their values; k shows the value, Opor keeps the code.
    {"four_rkm_4K7", 4, "4K7", {yellow, violet, red}, "4,7 k"},
    {"four_rkm_R47", 4, "R47", {yellow, violet, silver}, "0,00047 k"},
    {"four_rkm_2M2", 4, "2M2", {red, red, green}, "2200 k"},
    {"four_rkm_lower_case_and_blanks", 4, " 6k8 ", {blue, grey, red}, "6,8 k"},
    {"four_rkm_R10_lowest", 4, "R10", {brown, black, silver}, "0,0001 k"},
    {"four_rkm_990M_highest", 4, "990M", {white, white, violet}, "990000 k"},
    {"four_rkm_third_digit_cut", 4, "4K75", {yellow, violet, red}, "4,75 k"},
    {"three_ohms_4700", 3, "4700", {yellow, violet, red}, "4,7 k"},
    {"three_third_digit_cut_4750", 3, "4750", {yellow, violet, red}, "4,75 k"},
    {"three_ohms_0_47", 3, "0,47", {yellow, violet, silver}, "0,00047 k"},
    {"three_lowest_a_tenth", 3, "0,1", {brown, black, silver}, "0,0001 k"},
    {"three_highest_990_megaohms", 3, "990000000", {white, white, violet}, "990000 k"},
    {"three_one_digit_5", 3, "5", {green, black, gold}, "0,005 k"},
    {"three_rkm_4K7", 3, "4K7", {yellow, violet, red}, "4,7 k"},
    {"five_ohms_4700", 5, "4700", {yellow, violet, black, brown}, "4,7 k"},
    {"six_ohms_4700", 6, "4700", {yellow, violet, black, brown}, "4,7 k"},
    {"five_fourth_digit_cut_4755", 5, "4755", {yellow, violet, green, brown}, "4,755 k"},
    {"six_fourth_digit_cut_4755", 6, "4755", {yellow, violet, green, brown}, "4,755 k"},
    {"five_fourth_digit_cut_4759", 5, "4759", {yellow, violet, green, brown}, "4,759 k"},
    {"six_fourth_digit_cut_4759", 6, "4759", {yellow, violet, green, brown}, "4,759 k"},
    {"five_ohms_47", 5, "47", {yellow, violet, black, gold}, "0,047 k"},
    {"six_ohms_47", 6, "47", {yellow, violet, black, gold}, "0,047 k"},
    {"five_ohms_220", 5, "220", {red, red, black, black}, "0,22 k"},
    {"six_ohms_220", 6, "220", {red, red, black, black}, "0,22 k"},
    {"five_ohms_12345678", 5, "12345678", {brown, red, orange, green}, "12345,678 k"},
    {"six_ohms_12345678", 6, "12345678", {brown, red, orange, green}, "12345,678 k"},
    {"five_lowest_one_ohm", 5, "1", {brown, black, black, silver}, "0,001 k"},
    {"six_lowest_one_ohm", 6, "1", {brown, black, black, silver}, "0,001 k"},
    {"five_just_above_one_ohm_cut", 5, "1,009", {brown, black, black, silver}, "0,001009 k"},
    {"six_just_above_one_ohm_cut", 6, "1,009", {brown, black, black, silver}, "0,001009 k"},
    {"five_highest_9_99_gigaohms", 5, "9990000000", {white, white, white, violet}, "9990000 k"},
    {"six_highest_9_99_gigaohms", 6, "9990000000", {white, white, white, violet}, "9990000 k"},
    {"five_just_below_ten_gigaohms_cut", 5, "9999999999", {white, white, white, violet},
        "9999999,999 k"},
    {"six_just_below_ten_gigaohms_cut", 6, "9999999999", {white, white, white, violet},
        "9999999,999 k"},
    {"five_exponent_typed", 5, "4,7E3", {yellow, violet, black, brown}, "4,7 k"},
    {"six_exponent_typed", 6, "4,7E3", {yellow, violet, black, brown}, "4,7 k"},
    {"five_spaces_and_plus", 5, " +100 ", {brown, black, black, black}, "0,1 k"},
    {"six_spaces_and_plus", 6, " +100 ", {brown, black, black, black}, "0,1 k"},
    {"five_rkm_4K75", 5, "4K75", {yellow, violet, green, brown}, "4,75 k"},
    {"six_rkm_4K75", 6, "4K75", {yellow, violet, green, brown}, "4,75 k"},
    {"five_rkm_9G99_highest", 5, "9G99", {white, white, white, violet}, "9990000 k"},
    {"six_rkm_9G99_highest", 6, "9G99", {white, white, white, violet}, "9990000 k"},
    {"five_rkm_1R0_lowest", 5, "1R0", {brown, black, black, silver}, "0,001 k"},
    {"six_rkm_1R0_lowest", 6, "1R0", {brown, black, black, silver}, "0,001 k"},
};

class ResistanceToColour
    : public BandCountTest,
      public testing::WithParamInterface<std::tuple<ToColoursCase, DecimalSeparator>>
{
};

// The digits and the multiplier of the count; the tolerance band and the coefficient band
// keep their colours (Tol and Twr hold no item), and Opor keeps the typed text. The start
// colours are ones no row expects, so a band that fails to change shows.
TEST_P(ResistanceToColour, SetsTheDigitsAndTheMultiplierOfTheCount)
{
    const auto &[c, separator] = GetParam();
    const std::vector<Colour> start = {orange, orange, blue, blue, red, yellow};
    // Takes as many start colours as the count shows, so the tolerance band starts blue with four
    // bands and red with five or six.
    showBands(c.count, std::vector<Colour>(start.begin(), start.begin() + c.count));
    view.opor = withSeparator(c.opor, separator);
    GradButton2Click(state, view, separator);

    std::vector<TColor> expected;
    for (const Colour colour : c.bands)
        expected.push_back(kPanelOf[colour]);
    // The places after the multiplier must still hold their start colours. With six bands these
    // are places 5 and 6, red and yellow; with three bands there are none.
    for (int position = int(c.bands.size()) + 1; position <= c.count; ++position)
        expected.push_back(kPanelOf[start[std::size_t(position - 1)]]);
    EXPECT_EQ(shownPanels(), expected);
    for (std::size_t i = 0; i < c.bands.size(); ++i)
        EXPECT_EQ(view.caption(bandAt(c.count, int(i) + 1)), kNameOf[c.bands[i]]) << i;
    // Colour codes run two ahead of the digits: yellow, 6, is digit 4.
    EXPECT_EQ(state.FirstDigit, c.bands[0] - 2);
    EXPECT_EQ(state.SecondDigit, c.bands[1] - 2);
    // With three or four bands bands[2] is the multiplier, so the third digit is compared only
    // when the row has four colours.
    if (c.bands.size() == 4) {
        EXPECT_EQ(state.ThirdDigit, c.bands[2] - 2);
    }
    // The multiplier is the last colour for each count. The comparison is exact, so the stored
    // value must be the same Extended number, not a close one.
    EXPECT_EQ(state.Multiplier, kMultiplierOf[c.bands.back()]);
    // k follows the typed value rather than the bands: 4750 on four bands gives "4,75 k", although
    // the bands read 4700.
    EXPECT_EQ(view.k, withSeparator(c.k, separator));
    EXPECT_EQ(view.opor, withSeparator(c.opor, separator)); // the typed text stays as typed
}

INSTANTIATE_TEST_SUITE_P(Cases, ResistanceToColour,
    testing::Combine(testing::ValuesIn(kToColours), testing::Values(U',', U'.')),
    [](const auto &row) {
        return std::string(std::get<0>(row.param).name) + separatorName(std::get<1>(row.param));
    });

// Three bands have no tolerance band: the hidden one keeps its colour even when Tol holds a
// box item, and Tol keeps its text.
TEST_F(BandCountTest, ThreeBandsReadNoTolerance)
{
    showBands(3, {orange, orange, blue});
    // The item put in Tol below names blue, so a hidden band that followed the box would no longer
    // be red.
    Kolor(state, view, kToleranceBand, red);
    view.opor = "4700";
    view.tol = "+- 0,25% C";
    GradButton2Click(state, view, U',');
    EXPECT_EQ(shownPanels(), (std::vector<TColor> {0x00FFFF, 0x800080, 0x0000FF}));
    EXPECT_EQ(view.panel(kToleranceBand), 0x0000FFu); // red, as it was
    EXPECT_EQ(state.ToleranceText, "+- 2% G");
    EXPECT_EQ(view.tol, "+- 0,25% C");
}

struct ManyBandsFailureCase
{
    const char *name;
    int count;
    const char *opor;
    DecimalSeparator separator;
    const char *boxText;
};

// The limits follow from the digits. Three digits reach from 100 x 0,01 = 1 ohm to 999 x 10000000
// = 9,99 gigaohm, two digits from 10 x 0,01 = 0,1 ohm to 99 x 10000000 = 990 megaohm. The message
// names the count in words and writes the limits with the separator in use. At the top it is the
// cut value that has to fit: five bands take 9999999999 but refuse 10000000000.
const ManyBandsFailureCase kManyBandsFailures[] = {
    {"just_below_one_ohm", 5, "0,999", U',',
        "Wartości '0,999' nie da się zapisać pięcioma paskami (zakres od 1 Ω do 9,99 GΩ)"},
    {"zero", 6, "0", U',',
        "Wartości '0' nie da się zapisać sześcioma paskami (zakres od 1 Ω do 9,99 GΩ)"},
    {"ten_gigaohms", 5, "10000000000", U',',
        "Wartości '10000000000' nie da się zapisać pięcioma paskami (zakres od 1 Ω do 9,99 GΩ)"},
    {"negative", 6, "-4700", U',',
        "Wartości '-4700' nie da się zapisać sześcioma paskami (zakres od 1 Ω do 9,99 GΩ)"},
    {"exponent_form_s", 5, "1E13", U',',
        "Wartości '1E13' nie da się zapisać pięcioma paskami (zakres od 1 Ω do 9,99 GΩ)"},
    // Four bands reach 0,1 ohm, five do not.
    {"tenth_of_an_ohm", 5, "0,1", U',',
        "Wartości '0,1' nie da się zapisać pięcioma paskami (zakres od 1 Ω do 9,99 GΩ)"},
    {"point_separator_in_message", 6, "0.5", U'.',
        "Wartości '0.5' nie da się zapisać sześcioma paskami (zakres od 1 Ω do 9.99 GΩ)"},
    {"not_a_number", 6, "4.7", U',', "'4.7' is not a valid floating point value."},
    {"overflow", 5, "1E0500", U',', "Floating point overflow."},
    {"rkm_below_one_ohm", 5, "R47", U',',
        "Wartości 'R47' nie da się zapisać pięcioma paskami (zakres od 1 Ω do 9,99 GΩ)"},
    {"rkm_ten_gigaohms", 6, "10G", U',',
        "Wartości '10G' nie da się zapisać sześcioma paskami (zakres od 1 Ω do 9,99 GΩ)"},
    {"rkm_tolerance_letter", 6, "4K7F", U',', "'4K7F' is not a valid floating point value."},
    // Three bands cover the range of four, in their own words.
    {"three_below_a_tenth", 3, "0,09", U',',
        "Wartości '0,09' nie da się zapisać trzema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"three_above_990_megaohms", 3, "1E9", U',',
        "Wartości '1E9' nie da się zapisać trzema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"three_negative", 3, "-47", U',',
        "Wartości '-47' nie da się zapisać trzema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"three_point_separator_in_message", 3, "0.05", U'.',
        "Wartości '0.05' nie da się zapisać trzema paskami (zakres od 0.1 Ω do 990 MΩ)"},
    {"three_rkm_keeps_the_typed_text", 3, " 1G0", U',',
        "Wartości ' 1G0' nie da się zapisać trzema paskami (zakres od 0,1 Ω do 990 MΩ)"},
    {"three_not_a_number", 3, "abc", U',', "'abc' is not a valid floating point value."},
};

class ManyBandsResistanceToColourFailure : public BandCountTest,
                                           public testing::WithParamInterface<ManyBandsFailureCase>
{
};

TEST_P(ManyBandsResistanceToColourFailure, ShowsTheErrorAndChangesNothing)
{
    const ManyBandsFailureCase &c = GetParam();
    // The same six colours serve each count: three bands use the first three, five bands the first
    // five, and the rest paint nothing.
    showBands(c.count, {red, red, green, orange, brown, blue});
    GradButton3Click(state, view, U','); // fills k, Tol and Twr, so a change to them would show
    view.opor = c.opor;
    view.tol = "+- 0,05% A";
    // A real list item, like the one in Tol. It names grey while the sixth band is blue, so with
    // six bands a coefficient applied before the error would show.
    view.twr = "1 ppm/K";
    EXPECT_EQ(expectFailureChangingNothing(c.separator), c.boxText);
}

INSTANTIATE_TEST_SUITE_P(Cases, ManyBandsResistanceToColourFailure,
    testing::ValuesIn(kManyBandsFailures),
    [](const auto &row) { return std::string(row.param.name); });

struct CoefficientBoxCase
{
    const char *name;
    int count;
    const char *twr;
    std::optional<Colour> band6; // nullopt: the coefficient band stays as it was
};

// Only the exact text of an item counts, and only with six bands. The last row holds a real item
// that five bands must pass over.
const CoefficientBoxCase kCoefficientBoxes[] = {
    {"item_250", 6, "250 ppm/K", black},
    {"item_100", 6, "100 ppm/K", brown},
    {"item_50", 6, "50 ppm/K", red},
    {"item_15", 6, "15 ppm/K", orange},
    {"item_25", 6, "25 ppm/K", yellow},
    {"item_20", 6, "20 ppm/K", green},
    {"item_10", 6, "10 ppm/K", blue},
    {"item_5", 6, "5 ppm/K", violet},
    {"item_1", 6, "1 ppm/K", grey},
    {"empty_stays", 6, "", std::nullopt},
    {"lower_case_unit_stays", 6, "25 ppm/k", std::nullopt},
    {"leading_space_stays", 6, " 25 ppm/K", std::nullopt},
    {"trailing_space_stays", 6, "25 ppm/K ", std::nullopt},
    {"no_space_stays", 6, "25ppm/K", std::nullopt},
    {"five_bands_do_not_read_twr", 5, "10 ppm/K", std::nullopt},
};

class CoefficientBox : public BandCountTest, public testing::WithParamInterface<CoefficientBoxCase>
{
};

TEST_P(CoefficientBox, SetsBandSixOnlyForAnExactListItemWithSixBands)
{
    const CoefficientBoxCase &c = GetParam();
    // The band starts on a colour other than the row's, so a missed change shows.
    const Colour start = c.band6 == yellow ? green : yellow;
    // An empty optional is not equal to yellow, so the rows that expect no change start on yellow.
    // Painting before the count is set works because Kolor also takes hidden bands.
    Kolor(state, view, kCoefficientBand, start);
    ASSERT_TRUE(SetBandCount(state, c.count));
    // In range for both five and six bands, so the conversion does not throw and Twr gets its
    // turn.
    view.opor = "4700";
    view.twr = c.twr;
    GradButton2Click(state, view, U',');
    // A row without a colour falls back to the start colour, so the same checks serve both kinds
    // of row. The result lies between black and grey, where kCoefficientOf has a text.
    const Colour expected = c.band6.value_or(start);
    EXPECT_EQ(view.panel(kCoefficientBand), kPanelOf[expected]);
    EXPECT_EQ(view.caption(kCoefficientBand), kNameOf[expected]);
    EXPECT_EQ(state.CoefficientText, kCoefficientOf[expected]);
    EXPECT_EQ(view.twr, c.twr); // the box itself is never written
}

INSTANTIATE_TEST_SUITE_P(Cases, CoefficientBox, testing::ValuesIn(kCoefficientBoxes),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(BandCountTest, TheToleranceBoxSetsTheFifthBandWithFiveAndSixBands)
{
    for (const int count : {5, 6}) {
        // Painted anew for each count: the first round leaves the tolerance band blue, and the
        // second would then pass even if the box were ignored.
        showBands(count, {black, black, black, black, gold});
        view.opor = "47";
        view.tol = "+- 0,25% C";
        GradButton2Click(state, view, U',');
        // Index 4 is the fifth place, which holds the tolerance band with both counts; the
        // coefficient comes after it.
        EXPECT_EQ(shownPanels()[4], kPanelOf[blue]) << count;
        EXPECT_EQ(state.ToleranceText, "+- 0.25% C") << count;
    }
}

TEST_F(BandCountTest, SwitchingTheCountKeepsEachRoleSoTheValueReadChanges)
{
    // Yellow, violet, red, gold with four bands is yellow, violet, black, red, gold with five.
    showBands(4, {yellow, violet, red, gold});
    // Nothing is repainted here. The third digit, still black from the start-up, comes into view
    // between violet and red, so 47 x 100 turns into 470 x 100.
    ASSERT_TRUE(SetBandCount(state, 5));
    EXPECT_EQ(shownPanels(), panelsOf({yellow, violet, black, red, gold}));
    GradButton3Click(state, view, U',');
    EXPECT_EQ(view.opor, "47000");
    ASSERT_TRUE(SetBandCount(state, 6));
    // The sixth place shows brown, the start-up colour of the coefficient band, since this test
    // never painted it.
    EXPECT_EQ(shownPanels(), panelsOf({yellow, violet, black, red, gold, brown}));
    ASSERT_TRUE(SetBandCount(state, 4));
    EXPECT_EQ(shownPanels(), panelsOf({yellow, violet, red, gold}));
    // With four bands the third digit drops out of the sum again, and the first value returns.
    GradButton3Click(state, view, U',');
    EXPECT_EQ(view.opor, "4700");
}

TEST_F(BandCountTest, RoundTripFromFiveBandColoursBackToTheSameColours)
{
    // Every value five bands can show reads back to the same bands (1 ohm to 9,99 gigaohm).
    for (ColourCode b1 = brown; b1 <= white; ++b1) {
        // Steps of three try black, orange, blue and white as the third digit. With nine first
        // digits and ten multipliers that makes 360 settings.
        for (ColourCode b3 = black; b3 <= white; b3 = static_cast<ColourCode>(b3 + 3)) {
            for (ColourCode multiplier = silver; multiplier <= violet; ++multiplier) {
                // The settings run from 130 x 0,01 = 1,3 ohm to 939 x 10000000 = 9,39 gigaohm, so
                // none falls outside the range of five bands and throws.
                showBands(5, {Colour(b1), orange, Colour(b3), Colour(multiplier), gold});
                GradButton3Click(state, view, U',');
                const std::vector<TColor> panels = shownPanels();
                // Clears the digits and the multiplier so that only the text in Opor can bring
                // them back. A leading black is not tried, because the conversion back fills the
                // first place with a digit other than zero.
                showBands(5, {black, black, black, black, gold});
                GradButton2Click(state, view, U',');
                EXPECT_EQ(shownPanels(), panels)
                    << "bands " << int(b1) << ", orange, " << int(b3) << ", " << int(multiplier);
            }
        }
    }
}

} // namespace

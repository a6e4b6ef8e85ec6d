// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// GradButton3Click and GradButton2Click on an in-memory window: the tables of cases, the
// three errors with nothing changed, and the tolerance box matching.
#include "colour_names.h"
#include "model/conversion_error.h"
#include "model/conversions.h"
#include "model/memory_view.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using Colour = ColourName;

// The tables are written with ","; with "." the same cases read with "." in every number.
std::string withSeparator(std::string text, DecimalSeparator separator)
{
    if (separator == U'.') {
        for (char &c : text) {
            if (c == ',')
                c = '.';
        }
    }
    return text;
}

std::string separatorName(DecimalSeparator separator)
{
    return separator == U',' ? "_comma" : "_point";
}

class ConversionTest : public testing::Test
{
protected:
    void SetUp() override { FormCreate(state, view); }

    void setBands(Colour b1, Colour b2, Colour b3, Colour b4)
    {
        Kolor(state, view, 1, b1);
        Kolor(state, view, 2, b2);
        Kolor(state, view, 3, b3);
        Kolor(state, view, 4, b4);
    }

    // Runs the resistance-to-colour conversion expecting an error; returns its box text and
    // checks that no band, label, field or state changed.
    std::string expectFailureChangingNothing(DecimalSeparator separator = U',')
    {
        const BandState before = state;
        const MemoryView viewBefore = view;
        std::string boxText;
        try {
            GradButton2Click(state, view, separator);
            ADD_FAILURE() << "no error for '" << view.opor << "'";
        } catch (const ConversionError &e) {
            boxText = ErrorBoxText(e.message());
        }
        EXPECT_EQ(view, viewBefore);
        EXPECT_EQ(state.FirstDigit, before.FirstDigit);
        EXPECT_EQ(state.SecondDigit, before.SecondDigit);
        EXPECT_EQ(state.Multiplier, before.Multiplier);
        EXPECT_EQ(state.ToleranceText, before.ToleranceText);
        return boxText;
    }

    BandState state;
    MemoryView view;
};

struct ToOhmsCase
{
    const char *name;
    Colour b1, b2, b3, b4;
    const char *opor;
    const char *tol;
    const char *k;
};

const ToOhmsCase kToOhms[] = {
    {"start_up_state", black, black, black, gold, "0", "+- 5% J", "0 k"},
    {"yellow_violet_red_gold", yellow, violet, red, gold, "4700", "+- 5% J", "4,7 k"},
    {"yellow_violet_gold_brown", yellow, violet, gold, brown, "4,7", "+- 1% F", "0,0047 k"},
    {"yellow_violet_silver_green", yellow, violet, silver, green, "0,47", "+- 0.5% D", "0,00047 k"},
    {"black_brown_silver_silver", black, brown, silver, silver, "0,01", "+- 10% K", "1E-5 k"},
    {"black_white_silver_red", black, white, silver, red, "0,09", "+- 2% G", "9E-5 k"},
    {"brown_black_silver_violet", brown, black, silver, violet, "0,1", "+- 0.10% B", "0,0001 k"},
    {"brown_black_violet_blue", brown, black, violet, blue, "100000000", "+- 0.25% C", "100000 k"},
    {"white_white_violet_grey", white, white, violet, grey, "990000000", "+- 0.05% A", "990000 k"},
    {"black_yellow_black_gold", black, yellow, black, gold, "4", "+- 5% J", "0,004 k"},
};

class ColourToResistance
    : public ConversionTest,
      public testing::WithParamInterface<std::tuple<ToOhmsCase, DecimalSeparator>>
{
};

TEST_P(ColourToResistance, WritesOhmsToleranceAndKiloOhms)
{
    const auto &[c, separator] = GetParam();
    setBands(c.b1, c.b2, c.b3, c.b4);
    GradButton3Click(state, view, separator);
    EXPECT_EQ(view.opor, withSeparator(c.opor, separator));
    EXPECT_EQ(view.tol, c.tol); // the tolerance texts never follow the separator
    EXPECT_EQ(view.k, withSeparator(c.k, separator));
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourToResistance,
    testing::Combine(testing::ValuesIn(kToOhms), testing::Values(U',', U'.')), [](const auto &row) {
        return std::string(std::get<0>(row.param).name) + separatorName(std::get<1>(row.param));
    });

TEST_F(ConversionTest, ColourToResistanceUsesTheSeparatorForNumbersOnly)
{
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
    EXPECT_EQ(view.panels, before.panels);
    EXPECT_EQ(view.captions, before.captions);
}

struct ToColoursCase
{
    const char *name;
    const char *opor;
    Colour b1, b2, b3;
    const char *k;
};

const ToColoursCase kToColours[] = {
    {"ohms_4700", "4700", yellow, violet, red, "4,7 k"},
    {"ohms_47", "47", yellow, violet, black, "0,047 k"},
    {"ohms_4_7", "4,7", yellow, violet, gold, "0,0047 k"},
    {"ohms_0_47", "0,47", yellow, violet, silver, "0,00047 k"},
    {"ohms_68000", "68000", blue, grey, orange, "68 k"},
    {"ohms_470_million", "470000000", yellow, violet, violet, "470000 k"},
    {"third_digit_is_cut_4750", "4750", yellow, violet, red, "4,75 k"},
    {"third_digit_is_cut_4790", "4790", yellow, violet, red, "4,79 k"},
    {"one_ohm", "1", brown, black, gold, "0,001 k"},
    {"five_ohms", "5", green, black, gold, "0,005 k"},
    {"tenth_of_an_ohm", "0,1", brown, black, silver, "0,0001 k"},
    {"spaces_around", " 47 ", yellow, violet, black, "0,047 k"},
    {"plus_sign", "+47", yellow, violet, black, "0,047 k"},
    {"top_of_the_range", "990000000", white, white, violet, "990000 k"},
    // A fraction of S is cut off, not read as digits: 0,475 is 0,47 ohm, not 47 ohm.
    {"fraction_of_s_is_cut_0_475", "0,475", yellow, violet, silver, "0,000475 k"},
    {"fraction_of_s_is_cut_1_234", "1,234", brown, red, gold, "0,001234 k"},
    {"eleven_digits_cut", "999999999,99", white, white, violet, "999999,99999 k"},
    {"exponent_typed", "4,7E3", yellow, violet, red, "4,7 k"},
};

class ResistanceToColour
    : public ConversionTest,
      public testing::WithParamInterface<std::tuple<ToColoursCase, DecimalSeparator>>
{
};

TEST_P(ResistanceToColour, SetsBandsOneToThreeAndKiloOhms)
{
    const auto &[c, separator] = GetParam();
    // Band colours that no row expects, so a band that fails to change shows.
    setBands(orange, orange, yellow, gold);
    view.opor = withSeparator(c.opor, separator);
    GradButton2Click(state, view, separator);

    MemoryView expectedBands;
    BandState expectedState;
    FormCreate(expectedState, expectedBands);
    Kolor(expectedState, expectedBands, 1, c.b1);
    Kolor(expectedState, expectedBands, 2, c.b2);
    Kolor(expectedState, expectedBands, 3, c.b3);
    EXPECT_EQ(view.panels, expectedBands.panels);
    EXPECT_EQ(view.captions, expectedBands.captions);
    EXPECT_EQ(state.FirstDigit, c.b1 - 2);
    EXPECT_EQ(state.SecondDigit, c.b2 - 2);
    EXPECT_EQ(state.Multiplier, expectedState.Multiplier);
    EXPECT_EQ(view.k, withSeparator(c.k, separator));
    EXPECT_EQ(view.opor, withSeparator(c.opor, separator)); // the typed text stays as typed
}

INSTANTIATE_TEST_SUITE_P(Cases, ResistanceToColour,
    testing::Combine(testing::ValuesIn(kToColours), testing::Values(U',', U'.')),
    [](const auto &row) {
        return std::string(std::get<0>(row.param).name) + separatorName(std::get<1>(row.param));
    });

struct FailureCase
{
    const char *name;
    const char *opor;
    DecimalSeparator separator;
    const char *boxText;
};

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
};

class ResistanceToColourFailure : public ConversionTest,
                                  public testing::WithParamInterface<FailureCase>
{
};

TEST_P(ResistanceToColourFailure, ShowsTheErrorAndChangesNothing)
{
    const FailureCase &c = GetParam();
    setBands(red, red, orange, brown);
    GradButton3Click(state, view, U','); // fills k and Tol, so a change to them would show
    view.opor = c.opor;
    view.tol = "+- 0,05% A";
    EXPECT_EQ(expectFailureChangingNothing(c.separator), c.boxText);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResistanceToColourFailure, testing::ValuesIn(kFailures),
    [](const auto &row) { return std::string(row.param.name); });

struct ToleranceCase
{
    const char *name;
    const char *tol;
    Colour band4; // gold means band 4 stays as it was
    const char *toleranceText;
};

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
    view.opor = "47";
    view.tol = c.tol;
    GradButton2Click(state, view, U',');
    MemoryView expected;
    BandState expectedState;
    FormCreate(expectedState, expected);
    Kolor(expectedState, expected, 4, c.band4);
    EXPECT_EQ(view.panels[3], expected.panels[3]);
    EXPECT_EQ(view.captions[3], expected.captions[3]);
    EXPECT_EQ(state.ToleranceText, c.toleranceText);
    EXPECT_EQ(view.tol, c.tol); // the box itself is never written
}

INSTANTIATE_TEST_SUITE_P(Cases, ToleranceBox, testing::ValuesIn(kTolerances),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(ConversionTest, RoundTripFromColoursBackToTheSameColours)
{
    // Every value the bands can show reads back to the same bands (0,1 ohm to 990 megaohm).
    for (ColourCode b1 = brown; b1 <= white; ++b1) {
        for (ColourCode b3 = silver; b3 <= violet; ++b3) {
            setBands(Colour(b1), Colour(orange), Colour(b3), gold);
            GradButton3Click(state, view, U',');
            const std::array<TColor, 4> panels = view.panels;
            setBands(black, black, black, gold);
            GradButton2Click(state, view, U',');
            EXPECT_EQ(view.panels, panels) << "bands " << int(b1) << ", orange, " << int(b3);
        }
    }
}

} // namespace

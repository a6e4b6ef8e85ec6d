// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Kolor, the colour table, the start-up bands, the multiplier values and the error box text.
#include "model/colour_code.h"
#include "model/conversion_error.h"
#include "model/memory_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

class KolorTest : public testing::Test
{
protected:
    void SetUp() override { FormCreate(state, view); }

    bool unchangedSince(const BandState &oldState, const MemoryView &oldView) const
    {
        return state.FirstDigit == oldState.FirstDigit && state.SecondDigit == oldState.SecondDigit
            && state.Multiplier == oldState.Multiplier
            && state.ToleranceText == oldState.ToleranceText && view == oldView;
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
    EXPECT_EQ(view.panels, (std::array<TColor, 4> {0x000000, 0x000000, 0x000000, 0x03BAEF}));
    EXPECT_EQ(view.captions, (std::array<std::string, 4> {"Czarny", "Czarny", "Czarny", "Złoty"}));
    EXPECT_EQ(view.opor, "0");
    EXPECT_EQ(view.tol, "");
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
    expected.panels[c.band - 1] = c.panel;
    expected.captions[c.band - 1] = c.caption;

    Kolor(state, view, c.band, c.code);

    EXPECT_EQ(view, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KolorAccepted, testing::ValuesIn(kAccepted),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(KolorTest, StoresEachBandsValue)
{
    Kolor(state, view, 1, 10);
    EXPECT_EQ(state.FirstDigit, 8);
    Kolor(state, view, 2, 11);
    EXPECT_EQ(state.SecondDigit, 9);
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
    {"band5", 5, 2},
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
    Kolor(state, view, 1, 6);
    Kolor(state, view, 3, 4);
    const BandState before = state;
    const MemoryView viewBefore = view;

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
    EXPECT_EQ(bitsOf(*MultiplierOf(0)),
        (std::pair<std::uint64_t, std::uint16_t> {0xA3D70A3D70A3D70AULL, 0x3FF8}));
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

} // namespace

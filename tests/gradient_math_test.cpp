// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of MulDiv, BuildColorTable, the panel's band edges and mirrored entry order, and
// the button's 256 face bands (FaceGradientBand), all without painting.
#include "components/gradient_math.h"
#include "components/mul_div.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <limits>
#include <string>
#include <vector>

namespace {

// --- MulDiv ---

struct MulDivCase
{
    const char *name;
    int a, b, c;
    int expected;
};

const MulDivCase kMulDivCases[] = {
    {"exact", 6, 4, 3, 8},
    {"below_half_rounds_down", 1, 1, 3, 0},
    {"above_half_rounds_up", 2, 1, 3, 1},
    {"half_rounds_up", 3, 1, 2, 2},
    {"half_of_five", 5, 1, 2, 3},
    {"negative_half_rounds_away", -3, 1, 2, -2},
    {"negative_second_factor", 3, -1, 2, -2},
    {"negative_below_half", -1, 1, 3, 0},
    {"negative_above_half", -2, 1, 3, -1},
    {"negative_divisor_half", 7, 1, -2, -4},
    {"both_negative_half", -7, 1, -2, 4},
    {"product_beyond_32_bits", 0x40000000, 4, 8, 0x20000000},
    {"large_negative_product", -2000000000, 3, 4, -1500000000},
    {"int_min_kept", INT_MIN, 1, 1, INT_MIN},
    {"face_band_32_of_28_rows", 32, 28, 256, 4},
    {"face_band_224_of_28_rows", 224, 28, 256, 25},
    {"face_colour_step_minus_0_55", 4, -35, 255, -1},
    {"panel_band_1_of_50", 1, 50, 100, 1},
    {"division_by_zero", 5, 5, 0, -1},
    {"result_overflow", INT_MAX, 2, 1, -1},
};

class MulDivTable : public testing::TestWithParam<MulDivCase>
{
};

TEST_P(MulDivTable, RoundsHalvesAwayFromZero)
{
    const MulDivCase &c = GetParam();
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivTable, testing::ValuesIn(kMulDivCases),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// --- BuildColorTable ---

struct TableEntryCase
{
    const char *name;
    TColor from, to;
    int index;
    TColor expected;
};

const TableEntryCase kTableCases[] = {
    // black to white: the step 2.55 is held as a double just under 2.55
    {"black_white_0", 0x000000, 0xFFFFFF, 0, 0x000000},
    {"black_white_20_is_50_not_51", 0x000000, 0xFFFFFF, 20, 0x323232},
    {"black_white_40", 0x000000, 0xFFFFFF, 40, 0x656565},
    {"black_white_60", 0x000000, 0xFFFFFF, 60, 0x989898},
    {"black_white_80", 0x000000, 0xFFFFFF, 80, 0xCBCBCB},
    {"black_white_99", 0x000000, 0xFFFFFF, 99, 0xFCFCFC},
    // the main window's body, tan to light beige
    {"body_0", 0x63A0E4, 0xA6CAF0, 0, 0x63A0E4},
    {"body_25", 0x63A0E4, 0xA6CAF0, 25, 0x73AAE6},
    {"body_50", 0x63A0E4, 0xA6CAF0, 50, 0x84B4E9},
    {"body_75", 0x63A0E4, 0xA6CAF0, 75, 0x95BFEC},
    {"body_99", 0x63A0E4, 0xA6CAF0, 99, 0xA5C9EF},
    // the leads, lead grey to silver: the entries the 13-row lead shows
    {"lead_6", 0xA3A3A3, 0xC0C0C0, 6, 0xA4A4A4},
    {"lead_7", 0xA3A3A3, 0xC0C0C0, 7, 0xA5A5A5},
    {"lead_22", 0xA3A3A3, 0xC0C0C0, 22, 0xA9A9A9},
    {"lead_23", 0xA3A3A3, 0xC0C0C0, 23, 0xA9A9A9},
    {"lead_38", 0xA3A3A3, 0xC0C0C0, 38, 0xAEAEAE},
    {"lead_39", 0xA3A3A3, 0xC0C0C0, 39, 0xAEAEAE},
    {"lead_52", 0xA3A3A3, 0xC0C0C0, 52, 0xB2B2B2},
    {"lead_53", 0xA3A3A3, 0xC0C0C0, 53, 0xB2B2B2},
    {"lead_68", 0xA3A3A3, 0xC0C0C0, 68, 0xB6B6B6},
    {"lead_69", 0xA3A3A3, 0xC0C0C0, 69, 0xB7B7B7},
    {"lead_84", 0xA3A3A3, 0xC0C0C0, 84, 0xBBBBBB},
    {"lead_85", 0xA3A3A3, 0xC0C0C0, 85, 0xBBBBBB},
    {"lead_99", 0xA3A3A3, 0xC0C0C0, 99, 0xBFBFBF},
    // a system colour is not resolved: its low bytes are the channels
    {"button_face_system_colour", clBtnFace, 0x00000F, 0, 0x00000F},
    {"button_face_system_colour_last", clBtnFace, 0x00000F, 99, 0x00000F},
    // channels are separate: red falls while blue rises
    {"channels_apart_both_truncate_to_127", 0x0000FF, 0xFF0000, 50, 0x7F007F},
};

class BuildColorTableTable : public testing::TestWithParam<TableEntryCase>
{
};

TEST_P(BuildColorTableTable, GivesTheEntry)
{
    const TableEntryCase &c = GetParam();
    std::array<TColor, 100> table {};
    BuildColorTable(table, c.from, c.to, 100);
    EXPECT_EQ(table[std::size_t(c.index)], c.expected)
        << std::hex << "got 0x" << table[std::size_t(c.index)];
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildColorTableTable, testing::ValuesIn(kTableCases),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(BuildColorTable, WritesOnlyCountEntries)
{
    std::array<TColor, 100> table;
    table.fill(0x123456);
    BuildColorTable(table, 0x000000, 0xFFFFFF, 10);
    EXPECT_EQ(table[9], 0xE5E5E5u); // 9 * 25.5 = 229.5, truncated
    EXPECT_EQ(table[10], 0x123456u);
}

// The table is defined by an evaluation in 80-bit extended precision; the component
// computes it exactly in integers instead, which must agree for every pair of channels.
TEST(BuildColorTable, AgreesWithTheExtendedPrecisionDefinitionForEveryChannelPair)
{
    static_assert(std::numeric_limits<long double>::digits == 64, "needs the x87 format");
    std::array<TColor, 100> table {};
    int mismatches = 0;
    for (int from = 0; from < 256; ++from) {
        for (int to = 0; to < 256; ++to) {
            BuildColorTable(table, TColor(from), TColor(to), 100);
            const double step = double(to - from) / 100;
            for (int k = 0; k < 100; ++k) {
                const auto expected = static_cast<int>(
                    static_cast<long double>(from) + static_cast<long double>(k) * step);
                if (redOf(table[std::size_t(k)]) != expected && ++mismatches <= 5)
                    ADD_FAILURE() << "from " << from << " to " << to << " entry " << k;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// --- the panel's bands ---

TEST(PanelBands, MirroredFillRunsOddEntriesInThenEvenEntriesOut)
{
    std::vector<int> entries;
    for (int i = 0; i < kPanelBands; ++i)
        entries.push_back(MirroredEntry(i));
    EXPECT_EQ(entries[0], 1);
    EXPECT_EQ(entries[1], 3);
    EXPECT_EQ(entries[49], 99);
    EXPECT_EQ(entries[50], 98);
    EXPECT_EQ(entries[51], 96);
    EXPECT_EQ(entries[98], 2);
    EXPECT_EQ(entries[99], 0);
}

TEST(PanelBands, ThirteenRowLeadShowsTheseBands)
{
    // Band i covers [start(i), start(i + 1)); row r shows the one non-empty band over it.
    const int expectedBand[13] = {3, 11, 19, 26, 34, 42, 49, 57, 65, 73, 80, 88, 96};
    const int expectedEntry[13] = {7, 23, 39, 53, 69, 85, 99, 84, 68, 52, 38, 22, 6};
    for (int row = 0; row < 13; ++row) {
        int shown = -1;
        for (int i = 0; i < kPanelBands; ++i) {
            if (PanelBandStart(i, 13) <= row && row < PanelBandStart(i + 1, 13))
                shown = i;
        }
        EXPECT_EQ(shown, expectedBand[row]) << "row " << row;
        EXPECT_EQ(MirroredEntry(shown), expectedEntry[row]) << "row " << row;
    }
}

TEST(PanelBands, FiftyPixelAxisLeavesOddBandsEmpty)
{
    for (int i = 0; i < kPanelBands; ++i) {
        const bool empty = PanelBandStart(i, 50) == PanelBandStart(i + 1, 50);
        EXPECT_EQ(empty, i % 2 == 1) << "band " << i;
    }
    EXPECT_EQ(PanelBandStart(100, 50), 50);
}

// --- the button's face bands ---

// The rows of a face `height` rows high, painted band after band as the button does.
std::vector<TColor> faceRows(int height, TColor start, TColor end)
{
    std::vector<TColor> rows(std::size_t(height), 0xDEADBEEF);
    for (int i = 0; i < kFaceBands; ++i) {
        const FaceBand band = FaceGradientBand(i, height, start, end);
        for (int y = band.top; y < band.bottom; ++y)
            rows[std::size_t(y)] = band.color;
    }
    return rows;
}

TEST(FaceBands, TwentyEightRowsOfTheMainWindowButtons)
{
    const int expected[28] = {191, 190, 189, 188, 186, 185, 184, 183, 181, 180, 179, 178, 176, 175,
        174, 173, 171, 170, 169, 168, 166, 165, 164, 163, 161, 160, 159, 158};
    const std::vector<TColor> rows = faceRows(28, 0xC0C0C0, 0x9D9D9D);
    for (int y = 0; y < 28; ++y) {
        const TColor grey = TColor(expected[y]);
        EXPECT_EQ(rows[std::size_t(y)], grey | grey << 8 | grey << 16) << "row " << y;
    }
}

TEST(FaceBands, FirstAndLastRowComeFromBands4And251)
{
    const FaceBand first = FaceGradientBand(4, 28, 0xC0C0C0, 0x9D9D9D);
    EXPECT_EQ(first.top, 0);
    EXPECT_EQ(first.bottom, 1);
    const FaceBand last = FaceGradientBand(251, 28, 0xC0C0C0, 0x9D9D9D);
    EXPECT_EQ(last.top, 27);
    EXPECT_EQ(last.bottom, 28);
    EXPECT_EQ(FaceGradientBand(3, 28, 0xC0C0C0, 0x9D9D9D).bottom, 0); // empty before it
}

TEST(FaceBands, HalfRowStartsRoundUp)
{
    // exact starts 3.5, 10.5, 17.5 and 24.5
    EXPECT_EQ(FaceGradientBand(32, 28, 0, 0).top, 4);
    EXPECT_EQ(FaceGradientBand(96, 28, 0, 0).top, 11);
    EXPECT_EQ(FaceGradientBand(160, 28, 0, 0).top, 18);
    EXPECT_EQ(FaceGradientBand(224, 28, 0, 0).top, 25);
}

TEST(FaceBands, OneRowFaceIsBand127Alone)
{
    for (int i = 0; i < kFaceBands; ++i) {
        const FaceBand band = FaceGradientBand(i, 1, 0x000000, 0xFFFFFF);
        EXPECT_EQ(band.bottom > band.top, i == 127) << "band " << i;
    }
    EXPECT_EQ(faceRows(1, 0x000000, 0xFFFFFF)[0], 0x7F7F7Fu);
}

TEST(FaceBands, TallFaceStartsAndEndsOnTheExactColours)
{
    const std::vector<TColor> rows = faceRows(300, 0x102030, 0xF0E0D0);
    EXPECT_EQ(rows.front(), 0x102030u);
    EXPECT_EQ(rows.back(), 0xF0E0D0u);
    for (TColor row : rows)
        EXPECT_NE(row, 0xDEADBEEFu); // the bands tile the face without a gap
}

TEST(FaceBands, ChannelsFollowTheirOwnDifference)
{
    // blue to black, as a new button: band 5 has blue 255 - 5, red and green 0
    EXPECT_EQ(FaceGradientBand(5, 28, 0xFF0000, 0x000000).color, 0xFA0000u);
    // a rising red beside a falling green
    EXPECT_EQ(FaceGradientBand(255, 10, 0x00FF00, 0x0000FF).color, 0x0000FFu);
    EXPECT_EQ(FaceGradientBand(128, 10, 0x00FF00, 0x0000FF).color, 0x007F80u);
}

} // namespace

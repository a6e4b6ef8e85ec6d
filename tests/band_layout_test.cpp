// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of BandLayoutOf and PlacementAt (where the positions of each count stand, three to
// six) and SpreadNames (the names under five and six bands).
#include "app/band_layout.h"

#include "model/band_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PlacementCase
{
    int count;
    int position;
    int clientX; // the panel's left edge in the main window's client area
    int height;  // 113 on the body, 135 on the end cap
    int anchorX; // of the menu, from the outer frame
};

// Client x of the two carriers: the body (GradPan1) and the right end cap (GradPan3).
constexpr int kBodyX = 156, kCapX = 393;

const PlacementCase kPlacements[] = {
    {3, 1, 172, 113, 180},
    {3, 2, 220, 113, 230},
    {3, 3, 268, 113, 280},
    {4, 1, 172, 113, 180},
    {4, 2, 220, 113, 230},
    {4, 3, 268, 113, 280},
    {4, 4, 408, 135, 420},
    {5, 1, 172, 113, 180},
    {5, 2, 220, 113, 230},
    {5, 3, 268, 113, 280},
    {5, 4, 316, 113, 328},
    {5, 5, 408, 135, 420},
    {6, 1, 172, 113, 180},
    {6, 2, 220, 113, 230},
    {6, 3, 268, 113, 280},
    {6, 4, 316, 113, 328},
    {6, 5, 408, 135, 420},
    {6, 6, 441, 135, 453},
};

class PlacementTable : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(PlacementTable, EachPositionStandsWhereItShould)
{
    const PlacementCase &c = GetParam();
    const BandPlacement *p = PlacementAt(c.count, c.position);
    ASSERT_NE(p, nullptr);
    const int carrierX = c.height == 113 ? kBodyX : kCapX;
    EXPECT_EQ(p->panel, QRect(c.clientX - carrierX, 1, 25, c.height));
    EXPECT_EQ(p->menuAnchorX, c.anchorX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTable, testing::ValuesIn(kPlacements), [](const auto &row) {
        return std::to_string(row.param.count) + "_bands_position_"
            + std::to_string(row.param.position);
    });

TEST(BandLayoutOf, OnlyThreeAndFourBandsHaveFixedNamePlaces)
{
    const QPoint four[] = {{64, 2}, {136, 2}, {216, 2}, {328, 2}};
    for (int position = 1; position <= 4; ++position)
        EXPECT_EQ(PlacementAt(4, position)->label, four[position - 1]) << position;
    // Three bands name theirs where four bands name their first three.
    for (int position = 1; position <= 3; ++position)
        EXPECT_EQ(PlacementAt(3, position)->label, four[position - 1]) << position;
    EXPECT_EQ(PlacementAt(3, 4), nullptr);
    EXPECT_TRUE(BandLayoutOf(3)->fixedNamePlaces);
    EXPECT_TRUE(BandLayoutOf(4)->fixedNamePlaces);
    EXPECT_FALSE(BandLayoutOf(5)->fixedNamePlaces);
    EXPECT_FALSE(BandLayoutOf(6)->fixedNamePlaces);
}

TEST(BandLayoutOf, EveryCountOfTheModelHasItsPicturesAndNoOther)
{
    for (const BandCountInfo &row : kBandCounts) {
        const BandLayout *layout = BandLayoutOf(row.count);
        ASSERT_NE(layout, nullptr) << row.count;
        EXPECT_EQ(layout->places.size(), std::size_t(row.count));
        EXPECT_EQ(PlacementAt(row.count, 0), nullptr);
        EXPECT_EQ(PlacementAt(row.count, row.count + 1), nullptr);
    }
    for (const int count : {-1, 0, 7, 1000}) {
        EXPECT_EQ(BandLayoutOf(count), nullptr) << count;
        EXPECT_EQ(FindBandCount(count), nullptr) << count;
    }
}

// Both rules of the name strip, for any layout SpreadNames gives.
void expectSpreadRules(const std::vector<int> &lefts, const std::vector<int> &widths, int strip)
{
    ASSERT_EQ(lefts.size(), widths.size());
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        EXPECT_GE(lefts[i], 0) << i;
        EXPECT_LE(lefts[i] + widths[i], strip) << i;
        if (i > 0) {
            EXPECT_GE(lefts[i] - (lefts[i - 1] + widths[i - 1]), 4) << i;
        }
    }
}

TEST(SpreadNames, NamesStayCentredWhenTheyFitAndMoveApartJustEnough)
{
    struct Case
    {
        const char *what;
        std::vector<double> centres;
        std::vector<int> widths;
        int strip;
        std::vector<int> lefts;
    };
    const Case cases[] = {
        {"apart already", {50, 150}, {20, 40}, 300, {40, 130}},
        {"half pixels round away from zero", {50.5}, {20}, 100, {41}},
        // 30 wide each, centres 20 apart: 14 pixels short of a 4-pixel gap, 7 each way.
        {"a pair moves apart evenly", {100, 120}, {30, 30}, 300, {78, 112}},
        {"exactly 4 apart stays", {100, 134}, {30, 30}, 300, {85, 119}},
        // Three crowded names around the middle one: it stays, the others go out.
        {"a crowd spreads about its middle", {100, 110, 120}, {20, 20, 20}, 300, {76, 100, 124}},
        {"the left edge holds the first name", {5, 60}, {30, 10}, 300, {0, 55}},
        {"the right edge holds the last name", {200, 295}, {10, 30}, 300, {195, 270}},
        {"a crowd at the edge is pushed inwards", {2, 4}, {20, 20}, 300, {0, 24}},
        {"names exactly as wide as the strip", {10, 10}, {48, 48}, 100, {0, 52}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto lefts = SpreadNames(c.centres, c.widths, c.strip);
        ASSERT_TRUE(lefts.has_value());
        EXPECT_EQ(*lefts, c.lefts);
        expectSpreadRules(*lefts, c.widths, c.strip);
    }
}

TEST(SpreadNames, NamesThatCannotFitGiveNothing)
{
    const std::vector<double> centres = {10, 20};
    EXPECT_FALSE(SpreadNames(centres, std::vector<int> {48, 49}, 100).has_value());
    EXPECT_FALSE(SpreadNames(centres, std::vector<int> {101, 0}, 100).has_value());
    EXPECT_TRUE(SpreadNames(centres, std::vector<int> {48, 48}, 100).has_value());
}

TEST(SpreadNames, EveryLayoutKeepsBothRules)
{
    // Six bands' centres as the name strip sees them, with every width from narrow to as wide
    // as still fits.
    const std::vector<double> centres = {108.5, 156.5, 204.5, 252.5, 344.5, 377.5};
    for (int width = 1; width * 6 + 20 <= 395; ++width) {
        SCOPED_TRACE(width);
        const std::vector<int> widths(6, width);
        const auto lefts = SpreadNames(centres, widths, 395);
        ASSERT_TRUE(lefts.has_value());
        expectSpreadRules(*lefts, widths, 395);
    }
}

} // namespace

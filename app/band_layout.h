// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BandLayoutOf and SpreadNames: where each position that the resistor shows is drawn, left to
// right: its panel, its name under the resistor and the anchor of its colour menu. Which band
// stands at a position is the model's (BandAt).
#pragma once

#include "model/colour_code.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <span>
#include <vector>

struct BandPlacement
{
    QRect panel;     // in the client area of the part of the resistor that carries the band
    QPoint label;    // the name's top-left corner in the name strip GradPan6, if fixed
    int menuAnchorX; // from the outer frame's left edge
};

// The pictures of one band count: a placement per position from the left, and whether the
// names stand at their fixed places or are spread under their bands by SpreadNames.
struct BandLayout
{
    int count;
    std::span<const BandPlacement> places;
    bool fixedNamePlaces;
};

// Every band menu opened by a left click has its top-left corner this far below the top of
// the window's outer frame.
constexpr int kMenuAnchorY = 80;

// The layout of a count of bands; nullptr for a count the window does not draw.
const BandLayout *BandLayoutOf(int bandCount);

// The placement of the band at `position` (1 = leftmost); nullptr outside the layout.
const BandPlacement *PlacementAt(int bandCount, int position);

// The left edges of names of the given widths, each centred under its band's centre where it
// can be, moved apart just enough that no two come closer than `gap` pixels and none leaves
// a strip `stripWidth` wide; nullopt when the names cannot fit side by side at all.
std::optional<std::vector<int>> SpreadNames(
    std::span<const double> centres, std::span<const int> widths, int stripWidth, int gap = 4);

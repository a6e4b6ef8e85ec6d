// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BandPlacements: where each band that the resistor shows is drawn, left to right: its panel,
// its name under the resistor and the anchor of its colour menu.
#pragma once

#include "model/colour_code.h"

#include <QPoint>
#include <QRect>

#include <span>

struct BandPlacement
{
    BandNumber band;
    QRect panel;     // in the client area of the part of the resistor that carries the band
    QPoint label;    // the name's top-left corner in the name strip GradPan6
    int menuAnchorX; // from the outer frame's left edge
};

// Every band menu opened by a left click has its top-left corner this far below the top of
// the window's outer frame.
constexpr int kMenuAnchorY = 80;

// The bands shown for a count of bands, from the left; empty for a count the window does not
// draw.
std::span<const BandPlacement> BandPlacements(int bandCount);

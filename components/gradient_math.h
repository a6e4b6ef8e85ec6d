// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BuildColorTable and the band geometry of the gradient panel and the gradient button:
// the arithmetic behind their painting, kept free of Qt so it can be tested on its own.
#pragma once

#include "model/tcolor.h"

#include <span>

// Entries 0 .. Count - 1 of the panel's gradient table, from FromColor towards ToColor
// (the last entry one step short of it). Channels are read from the stored value as it
// is, system colours included. Writes at most table.size() entries.
void BuildColorTable(std::span<TColor> table, TColor FromColor, TColor ToColor, int Count);

// The panel's band fills: 100 bands along an axis of `length` pixels.
constexpr int kPanelBands = 100;
// First pixel of band i (band i ends where band i + 1 starts).
int PanelBandStart(int i, int length);
// The table entry that band i of a mirrored fill shows: 1, 3, ..., 99, then 98, ..., 0.
constexpr int MirroredEntry(int i)
{
    return i < 50 ? 2 * i + 1 : 198 - 2 * i;
}

// The button's face gradient: 256 bands over the face height.
constexpr int kFaceBands = 256;
struct FaceBand
{
    int top;      // first row
    int bottom;   // one past the last row; equal to top for an empty band
    TColor color; // plain 0x00BBGGRR
};
// Band i of a face `height` rows high, from `start` (band 0) to `end` (band 255); both
// colours must be plain (already resolved).
FaceBand FaceGradientBand(int i, int height, TColor start, TColor end);

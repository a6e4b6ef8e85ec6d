// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BandPlacements: the placement table of the bands, one row per band shown.
#include "app/band_layout.h"

namespace {

// The digits and the multiplier stand on the body (113 high), the tolerance on the right end
// cap (135 high); each panel sits one pixel below its carrier's top edge.
constexpr BandPlacement kFourBands[] = {
    {kFirstDigitBand, {16, 1, 25, 113}, {64, 2}, 180},
    {kSecondDigitBand, {64, 1, 25, 113}, {136, 2}, 230},
    {kMultiplierBand, {112, 1, 25, 113}, {216, 2}, 280},
    {kToleranceBand, {15, 1, 25, 135}, {328, 2}, 420},
};

} // namespace

std::span<const BandPlacement> BandPlacements(int bandCount)
{
    if (bandCount == 4)
        return kFourBands;
    return {};
}

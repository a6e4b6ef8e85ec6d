// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BandLayoutOf and SpreadNames: the placement tables of the bands, one row per position shown,
// and the names under them spread where they have no fixed places.
#include "app/band_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// The digits and the multiplier stand on the body (113 high), the tolerance and the
// coefficient on the right end cap (135 high); each panel sits one pixel below its carrier's
// top edge. The body starts at client x 156, the cap at 393.
constexpr QRect onBody(int clientX)
{
    return {clientX - 156, 1, 25, 113};
}
constexpr QRect onCap(int clientX)
{
    return {clientX - 393, 1, 25, 135};
}

// Three bands stand where the first three of four stand, names and menus included; the right
// end cap carries none.
constexpr BandPlacement kThreeBands[] = {
    {onBody(172), {64, 2}, 180},
    {onBody(220), {136, 2}, 230},
    {onBody(268), {216, 2}, 280},
};

constexpr BandPlacement kFourBands[] = {
    {onBody(172), {64, 2}, 180},
    {onBody(220), {136, 2}, 230},
    {onBody(268), {216, 2}, 280},
    {onCap(408), {328, 2}, 420},
};

// With five and six bands the names are laid out by SpreadNames, so they have no fixed place.
constexpr BandPlacement kFiveBands[] = {
    {onBody(172), {}, 180},
    {onBody(220), {}, 230},
    {onBody(268), {}, 280},
    {onBody(316), {}, 328},
    {onCap(408), {}, 420},
};

constexpr BandPlacement kSixBands[] = {
    {onBody(172), {}, 180},
    {onBody(220), {}, 230},
    {onBody(268), {}, 280},
    {onBody(316), {}, 328},
    {onCap(408), {}, 420},
    {onCap(441), {}, 453},
};

constexpr BandLayout kLayouts[] = {
    {3, kThreeBands, true},
    {4, kFourBands, true},
    {5, kFiveBands, false},
    {6, kSixBands, false},
};

} // namespace

const BandLayout *BandLayoutOf(int bandCount)
{
    for (const BandLayout &layout : kLayouts) {
        if (layout.count == bandCount)
            return &layout;
    }
    return nullptr;
}

const BandPlacement *PlacementAt(int bandCount, int position)
{
    const BandLayout *layout = BandLayoutOf(bandCount);
    if (!layout || position < 1 || std::size_t(position) > layout->places.size())
        return nullptr;
    return &layout->places[std::size_t(position - 1)];
}

std::optional<std::vector<int>> SpreadNames(
    std::span<const double> centres, std::span<const int> widths, int stripWidth, int gap)
{
    const std::size_t n = std::min(centres.size(), widths.size());
    // With y[i] = left[i] minus the room that the names before i need, "no two closer than
    // gap" becomes "y never decreases": the least squared movement is then an isotonic
    // regression of the centred positions, solved by pooling adjacent violators, and the
    // strip's edges become one lower and one upper bound on every y.
    std::vector<double> before(n);
    double room = 0;
    for (std::size_t i = 0; i < n; ++i) {
        before[i] = room;
        room += widths[i] + (i + 1 < n ? gap : 0);
    }
    if (room > stripWidth)
        return std::nullopt;

    struct Block
    {
        double sum;
        int count;
        double mean() const { return sum / count; }
    };
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < n; ++i) {
        blocks.push_back({centres[i] - widths[i] / 2.0 - before[i], 1});
        while (blocks.size() > 1 && blocks[blocks.size() - 2].mean() > blocks.back().mean()) {
            const Block last = blocks.back();
            blocks.pop_back();
            blocks.back().sum += last.sum;
            blocks.back().count += last.count;
        }
    }
    const double low = 0;
    const double high = stripWidth - room;
    std::vector<int> lefts;
    lefts.reserve(n);
    std::size_t i = 0;
    for (const Block &block : blocks) {
        const int y = int(std::lround(std::clamp(block.mean(), low, high)));
        for (int k = 0; k < block.count; ++k, ++i)
            lefts.push_back(y + int(before[i]));
    }
    return lefts;
}

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BandPlacements and SpreadNames: the placement tables of the bands, one row per band shown,
// and the names under them laid out for five and six bands.
#include "app/band_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// The digits and the multiplier stand on the body (113 high), the tolerance and the
// coefficient on the right end cap (135 high); each panel sits one pixel below its carrier's
// top edge. The body starts at client x 156, the cap at 393.
constexpr QRect kBody(int clientX)
{
    return {clientX - 156, 1, 25, 113};
}
constexpr QRect kCap(int clientX)
{
    return {clientX - 393, 1, 25, 135};
}

constexpr BandPlacement kFourBands[] = {
    {kFirstDigitBand, kBody(172), {64, 2}, 180},
    {kSecondDigitBand, kBody(220), {136, 2}, 230},
    {kMultiplierBand, kBody(268), {216, 2}, 280},
    {kToleranceBand, kCap(408), {328, 2}, 420},
};

// With five and six bands the names are laid out by SpreadNames, so they have no fixed place.
constexpr BandPlacement kFiveBands[] = {
    {kFirstDigitBand, kBody(172), {}, 180},
    {kSecondDigitBand, kBody(220), {}, 230},
    {kThirdDigitBand, kBody(268), {}, 280},
    {kMultiplierBand, kBody(316), {}, 328},
    {kToleranceBand, kCap(408), {}, 420},
};

constexpr BandPlacement kSixBands[] = {
    {kFirstDigitBand, kBody(172), {}, 180},
    {kSecondDigitBand, kBody(220), {}, 230},
    {kThirdDigitBand, kBody(268), {}, 280},
    {kMultiplierBand, kBody(316), {}, 328},
    {kToleranceBand, kCap(408), {}, 420},
    {kCoefficientBand, kCap(441), {}, 453},
};

} // namespace

std::span<const BandPlacement> BandPlacements(int bandCount)
{
    switch (bandCount) {
    case 4:
        return kFourBands;
    case 5:
        return kFiveBands;
    case 6:
        return kSixBands;
    }
    return {};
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

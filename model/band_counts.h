// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BandCountInfo and kBandCounts: what a resistor of each band count is, one row per count,
// read by BandAt, SetBandCount, both conversions, the resistor menu, the keyboard and
// pasmik-cli.
#pragma once

#include "model/colour_code.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

// The most lines pasmik-cli prints after its band lines p1.. and c1.. for one count.
constexpr std::size_t kMaxStateLines = 10;

struct BandCountInfo
{
    int count;
    // The band shown at each position from the left, 0 past the last.
    std::array<BandNumber, kMaxBands> layout;
    std::size_t digits; // significant digits in bands
    bool coefficient;   // a band carries the temperature coefficient, and Twr is shown
    // The range the bands can write, and "with N bands" in the message of a value outside it.
    Extended lowest;
    const char *lowestUnit;
    Extended highest;
    const char *highestUnit;
    const char *rangeWord;
    // The resistor menu's item, and its access key, a character of the caption.
    const char *caption;
    char accessKey;
    // What "Kolor -> Oporność" writes to Tol; nullptr: the tolerance band's text.
    const char *fixedTolerance;
    // pasmik-cli's lines after p1.. and c1.., in the contract's order; nullptr past the last.
    std::array<const char *, kMaxStateLines> stateLines;
    // The window's resistor menu offers the count: the window has pictures for it.
    bool inWindowMenu;
};

// By rising count.
inline constexpr std::array<BandCountInfo, 4> kBandCounts = {{
    // Three bands mean +-20 %: no tolerance band, and Tol reads "+- 20% M" after a conversion.
    {3, {kFirstDigitBand, kSecondDigitBand, kMultiplierBand, 0, 0, 0}, 2, false, 0.1L, "Ω", 990.0L,
        "MΩ", "trzema", "3 paski", '3', "+- 20% M",
        {"FirstDigit", "SecondDigit", "Multiplier", "Opor", "Tol", "k"}, true},
    {4, {kFirstDigitBand, kSecondDigitBand, kMultiplierBand, kToleranceBand, 0, 0}, 2, false, 0.1L,
        "Ω", 990.0L, "MΩ", "czterema", "4 paski", '4', nullptr,
        {"FirstDigit", "SecondDigit", "Multiplier", "ToleranceText", "Opor", "Tol", "k"}, true},
    {5, {kFirstDigitBand, kSecondDigitBand, kThirdDigitBand, kMultiplierBand, kToleranceBand, 0}, 3,
        false, 1.0L, "Ω", 9.99L, "GΩ", "pięcioma", "5 pasków", '5', nullptr,
        {"FirstDigit", "SecondDigit", "ThirdDigit", "Multiplier", "ToleranceText", "Opor", "Tol",
            "k"},
        true},
    {6,
        {kFirstDigitBand, kSecondDigitBand, kThirdDigitBand, kMultiplierBand, kToleranceBand,
            kCoefficientBand},
        3, true, 1.0L, "Ω", 9.99L, "GΩ", "sześcioma", "6 pasków", '6', nullptr,
        {"FirstDigit", "SecondDigit", "ThirdDigit", "Multiplier", "ToleranceText",
            "CoefficientText", "Opor", "Tol", "Twr", "k"},
        true},
}};

// The row of a count; nullptr for a count no resistor has.
constexpr const BandCountInfo *FindBandCount(int count)
{
    for (const BandCountInfo &info : kBandCounts) {
        if (info.count == count)
            return &info;
    }
    return nullptr;
}

// How many bands a row's layout shows of those in `bands`.
constexpr std::size_t CountShown(const BandCountInfo &info, std::initializer_list<BandNumber> bands)
{
    std::size_t shown = 0;
    for (const BandNumber band : info.layout) {
        for (const BandNumber wanted : bands)
            shown += band != 0 && band == wanted ? 1 : 0;
    }
    return shown;
}

// A row is consistent when its layout shows `count` bands, each once, its digits are its
// digit bands and it has a coefficient exactly when it shows the coefficient band.
constexpr bool IsConsistent(const BandCountInfo &info)
{
    std::size_t shown = 0;
    for (std::size_t i = 0; i < info.layout.size(); ++i) {
        const BandNumber band = info.layout[i];
        if (band == 0)
            continue;
        if (i != shown || band < 1 || band > kMaxBands)
            return false;
        ++shown;
        for (std::size_t j = i + 1; j < info.layout.size(); ++j) {
            if (info.layout[j] == band)
                return false;
        }
    }
    return shown == static_cast<std::size_t>(info.count)
        && CountShown(info, {kFirstDigitBand, kSecondDigitBand, kThirdDigitBand}) == info.digits
        && (CountShown(info, {kCoefficientBand}) == 1) == info.coefficient
        && std::string_view(info.caption).find(info.accessKey) != std::string_view::npos;
}

constexpr bool AllConsistent()
{
    int previous = 0;
    bool hasStart = false;
    for (const BandCountInfo &info : kBandCounts) {
        if (!IsConsistent(info) || info.count <= previous)
            return false;
        previous = info.count;
        hasStart = hasStart || info.count == kStartBandCount;
    }
    return hasStart;
}
static_assert(AllConsistent(), "a row of kBandCounts contradicts itself");

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BandCountInfo and kBandCounts: what a resistor of each band count is, one row per count,
// read by BandAt, SetBandCount, both conversions, the resistor menu, the keyboard and
// pasmik-cli.
#pragma once

#include "model/band_numbers.h"
#include "model/extended.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

// The lines pasmik-cli prints after its band lines p1.. and c1.., by what each shows: a field
// of the band state or of the window, named as the state and the window name it. None marks
// the end of a shorter list.
enum class StateLine : std::uint8_t {
    None,
    FirstDigit,
    SecondDigit,
    ThirdDigit,
    Multiplier,
    ToleranceText,
    CoefficientText,
    Opor,
    Tol,
    Twr,
    k,
};

// The most lines pasmik-cli prints after its band lines for one count.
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
    // pasmik-cli's lines after p1.. and c1.., in the contract's order; None past the last.
    std::array<StateLine, kMaxStateLines> stateLines;
};

// By rising count. Three bands have no tolerance band: they mean +-20 %, and "Kolor ->
// Oporność" writes "+- 20% M" into Tol.
inline constexpr std::array<BandCountInfo, 4> kBandCounts = {{
    {3, {kFirstDigitBand, kSecondDigitBand, kMultiplierBand, 0, 0, 0}, 2, false, 0.1L, "Ω", 990.0L,
        "MΩ", "trzema", "3 paski", '3',
        {StateLine::FirstDigit, StateLine::SecondDigit, StateLine::Multiplier, StateLine::Opor,
            StateLine::Tol, StateLine::k}},
    {4, {kFirstDigitBand, kSecondDigitBand, kMultiplierBand, kToleranceBand, 0, 0}, 2, false, 0.1L,
        "Ω", 990.0L, "MΩ", "czterema", "4 paski", '4',
        {StateLine::FirstDigit, StateLine::SecondDigit, StateLine::Multiplier,
            StateLine::ToleranceText, StateLine::Opor, StateLine::Tol, StateLine::k}},
    {5, {kFirstDigitBand, kSecondDigitBand, kThirdDigitBand, kMultiplierBand, kToleranceBand, 0}, 3,
        false, 1.0L, "Ω", 9.99L, "GΩ", "pięcioma", "5 pasków", '5',
        {StateLine::FirstDigit, StateLine::SecondDigit, StateLine::ThirdDigit,
            StateLine::Multiplier, StateLine::ToleranceText, StateLine::Opor, StateLine::Tol,
            StateLine::k}},
    {6,
        {kFirstDigitBand, kSecondDigitBand, kThirdDigitBand, kMultiplierBand, kToleranceBand,
            kCoefficientBand},
        3, true, 1.0L, "Ω", 9.99L, "GΩ", "sześcioma", "6 pasków", '6',
        {StateLine::FirstDigit, StateLine::SecondDigit, StateLine::ThirdDigit,
            StateLine::Multiplier, StateLine::ToleranceText, StateLine::CoefficientText,
            StateLine::Opor, StateLine::Tol, StateLine::Twr, StateLine::k}},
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

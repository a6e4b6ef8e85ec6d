// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FindCombinations: a resistance that no single part has, made from one, two or three standard
// parts of one series in series and in parallel, ranked exactly by their deviation.
#pragma once

#include "model/number_text.h"
#include "model/standard_values.h"
#include "model/uint256.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// In the order that breaks a tie in deviation: series before parallel, a single part or a
// plain group before a mixed one.
enum class CombinationShape : std::uint8_t {
    Single,           // a
    Series,           // a + b
    Parallel,         // a | b
    Series3,          // a + b + c
    Parallel3,        // a | b | c
    SeriesOfParallel, // a + (b | c)
    ParallelOfSeries, // a | (b + c)
};

// The parts a finder uses: the series' decade times 10^0 .. 10^6, and 10 MΩ, in hundredths
// of an ohm (1,00 Ω is 100), in rising order.
std::vector<std::uint32_t> FinderParts(ESeries series);

// A part's resistance, as ParseNumber would read its decimal ("4,7" kΩ is exactly 4700).
Extended PartOhms(std::uint32_t centiohms);

// The exact value num / den hundredths of an ohm.
struct ExactValue
{
    UInt128 num = 0, den = 1;
};

struct Combination
{
    CombinationShape shape = CombinationShape::Single;
    // In hundredths of an ohm, in the order the formula writes them: a group's parts larger
    // first, a mixed shape's lone part before its pair; 0 past the part count.
    std::array<std::uint32_t, 3> parts {};

    int partCount() const;
    ExactValue value() const;

    bool operator==(const Combination &) const = default;
};

// A number rounded to a few significant digits: digits x 10^exponent.
struct RoundedDecimal
{
    bool negative = false;
    std::uint64_t digits = 0; // 0 only for an exact zero
    int exponent = 0;
};

struct FoundCombination
{
    Combination combination;
    Extended ohms = 0.0L;     // the value rounded exactly to 15 significant digits
    RoundedDecimal deviation; // (value - target) / target in percent, to 3 significant digits
};

// For each part count 1, 2 and 3, the up to three combinations whose deviation from the
// resistance typed in Opor (read by ParseResistance, to the 15 digits the field shows) is
// smallest in size, each strictly closer than every combination of fewer parts. Within a count
// they rise in size of deviation; equal sizes go fewer different values first, then by shape
// (the order of CombinationShape), then lower value first, then larger parts first. Throws
// ConversionError: ParseResistance's for a text that is no resistance, and
// TargetOutOfRangeMessage for a value outside 0,1 Ω .. 100 MΩ. `mostParts` (1 .. 3) stops the
// search after that many parts.
std::vector<FoundCombination> FindCombinations(
    std::string_view oporText, ESeries series, DecimalSeparator separator, int mostParts = 3);

// "Wartości 'TEXT' nie da się złożyć z rezystorów (zakres od 0,1 Ω do 100 MΩ)"
std::string TargetOutOfRangeMessage(std::string_view typed, DecimalSeparator separator);

// The parts as RKM codes, "4K7", "4K7 + 300R", "10K | 10K", "4K7 + (1K0 | 1K0)".
std::string FormulaText(const Combination &combination);

// "+2%", "-4,44%", "+0,0213%", "0%": plain decimal, trailing zeros dropped.
std::string DeviationText(const RoundedDecimal &deviation, DecimalSeparator separator);

// num / den rounded half away from zero to `digits` significant digits (1 .. 18); num / den
// must be positive.
RoundedDecimal RoundToSignificant(const UInt256 &num, const UInt256 &den, int digits);

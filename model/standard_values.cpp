// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The series tables, the series a tolerance implies and NearestValueText.
#include "model/standard_values.h"

#include "model/conversion_error.h"
#include "model/rkm_code.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace {

// E24 as the standard lists it, with its irregular values (2,7 .. 4,7 and 8,2) that
// 10^(i/24) would not give. Every second, fourth and eighth value make E12, E6 and E3.
constexpr std::array<std::uint16_t, 24> kE24 = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240,
    270, 300, 330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};

// E192: 10^(i/192) rounded to two decimals, except 9,20 where that gives 9,19. Every second
// and fourth value make E96 and E48.
constexpr std::array<std::uint16_t, 192> kE192 = {100, 101, 102, 104, 105, 106, 107, 109, 110, 111,
    113, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140,
    142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221,
    223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277,
    280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348,
    352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437,
    442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549,
    556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856, 866,
    876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// The rows of kSeriesTable stand in the order of ESeries, so a series is its row's index.
constexpr bool rowsInEnumOrder()
{
    for (std::size_t i = 0; i < kSeriesTable.size(); ++i) {
        if (kSeriesTable[i].series != static_cast<ESeries>(i))
            return false;
    }
    return true;
}
static_assert(rowsInEnumOrder(), "kSeriesTable lists the series in the order of ESeries");

// Where a series' values come from: every stride-th value of E24's or E192's table.
struct SeriesTable
{
    std::span<const std::uint16_t> table;
    std::size_t stride;
};

SeriesTable tableOf(ESeries series)
{
    const std::size_t perDecade = kSeriesTable[static_cast<std::size_t>(series)].perDecade;
    const std::span<const std::uint16_t> table
        = perDecade <= kE24.size() ? std::span<const std::uint16_t>(kE24) : kE192;
    return {table, table.size() / perDecade};
}

// The next decade's first value, 10,0, in the tables' units.
constexpr std::uint64_t kNextDecade = 1000;
// A table value v stands for v x 10^12 on the scale of FifteenDigits' 15-digit integers.
constexpr std::uint64_t kTen12 = 1000000000000ULL;

__extension__ using UInt128 = unsigned __int128;

} // namespace

std::string_view SeriesName(ESeries series)
{
    return kSeriesTable[static_cast<std::size_t>(series)].name;
}

std::optional<ESeries> SeriesFromName(std::string_view name)
{
    for (const SeriesInfo &info : kSeriesTable) {
        if (info.name == name)
            return info.series;
    }
    return std::nullopt;
}

std::vector<std::uint16_t> SeriesValues(ESeries series)
{
    const SeriesTable info = tableOf(series);
    std::vector<std::uint16_t> values;
    for (std::size_t i = 0; i < info.table.size(); i += info.stride)
        values.push_back(info.table[i]);
    return values;
}

std::string NotPositiveMessage(std::string_view typed, ESeries series)
{
    std::string message = "Wartość '";
    message.append(typed);
    message += "' nie ma najbliższej wartości szeregu ";
    message.append(SeriesName(series));
    message += ": potrzebna jest liczba większa od zera";
    return message;
}

std::string NearestValueText(std::string_view oporText, ESeries series, DecimalSeparator separator)
{
    const Extended resistance = ParseResistance(oporText, separator);
    // Above zero but below the smallest normal value: its neighbours' answer, not "not
    // positive", which FifteenDigits' zero digits would give.
    if (std::fpclassify(resistance) == FP_SUBNORMAL && resistance > 0)
        throw ConversionError("Floating point underflow");
    // The value as the field shows it decides, not the binary one behind it.
    const SignificantDigits r = FifteenDigits(resistance);
    if (r.digits == 0 || r.negative)
        throw ConversionError(NotPositiveMessage(oporText, series));

    // a <= R < b within R's decade; the table's first value is 100, so a always exists.
    const SeriesTable info = tableOf(series);
    const std::size_t count = (info.table.size() + info.stride - 1) / info.stride;
    std::size_t low = 0, high = count; // the answer's index lies in [low, high)
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        if (info.table[middle * info.stride] * kTen12 <= r.digits)
            low = middle;
        else
            high = middle;
    }
    const std::uint64_t a = info.table[low * info.stride];
    const std::uint64_t b = low + 1 < count ? info.table[(low + 1) * info.stride] : kNextDecade;

    // Nearest on a ratio scale: b from the geometric mean on, R^2 >= a x b, with R at the
    // scale of its 15 digits. Both sides stay below 10^30, well inside 128 bits, so a value
    // on the boundary goes the same way however it was typed.
    const UInt128 square = static_cast<UInt128>(r.digits) * r.digits;
    const UInt128 product = static_cast<UInt128>(a * b) * kTen12 * kTen12;
    const std::uint64_t nearest = square >= product ? b : a;

    // The three digits in place of R's fifteen: nearest x 10^(exponent - 3). Every series
    // value differs from the extended limits (1,18973E4932 and 3,3621E-4932) by more than
    // 10^-4 of itself, far more than the scaling rounds, so neither test can go the wrong way.
    const Extended value = ScaleByPowerOfTen(
        static_cast<Extended>(nearest), static_cast<std::int64_t>(r.exponent) - 3);
    if (std::isinf(value))
        throw ConversionError("Floating point overflow");
    if (value < std::numeric_limits<Extended>::min())
        throw ConversionError("Floating point underflow");
    return FormatNumber(value, separator);
}

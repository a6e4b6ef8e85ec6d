// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ReadRkmCode (the RKM code of IEC 60062) and ParseResistance.
#include "model/rkm_code.h"

#include "model/ascii.h"
#include "model/colour_code.h"
#include "model/conversion_error.h"

namespace {

// The multiplier letters. Upper-case M is mega and lower-case m milli, as in SI; every other
// letter reads in either case. L and m are read, never written.
struct MultiplierLetter
{
    char letter;
    int power;
    bool anyCase;
    bool written;
};
constexpr MultiplierLetter kMultiplierLetters[] = {
    {'R', 0, true, true},
    {'K', 3, true, true},
    {'M', 6, false, true},
    {'G', 9, true, true},
    {'T', 12, true, true},
    {'L', -3, true, false},
    {'m', -3, false, false},
};

// The power of ten a multiplier letter stands for; nullopt for any other byte.
std::optional<int> multiplierPower(char c)
{
    for (const MultiplierLetter &row : kMultiplierLetters) {
        if (c == row.letter || (row.anyCase && AsciiUpper(c) == row.letter))
            return row.power;
    }
    return std::nullopt;
}

// The tolerance letter in upper case; 0 for a byte that is none.
char toleranceLetter(char c)
{
    const char upper = AsciiUpper(c);
    return ToleranceTextOfLetter(upper).empty() ? 0 : upper;
}

// A separator that is itself a multiplier letter can make one text both a number and an RKM
// code; the number then wins, as the field has always read it.
bool separatorIsMultiplierLetter(DecimalSeparator separator)
{
    return separator < 0x80 && multiplierPower(static_cast<char>(separator)).has_value();
}

} // namespace

char RkmMultiplierLetter(int power)
{
    for (const MultiplierLetter &row : kMultiplierLetters) {
        if (row.written && row.power == power)
            return row.letter;
    }
    return 0;
}

std::optional<RkmCode> ReadRkmCode(std::string_view code, bool withTolerance)
{
    const std::string_view text = TrimBlanks(code);
    std::size_t i = 0;
    const std::size_t n = text.size();

    std::uint64_t mantissa = 0;
    int digits = 0;
    const auto readDigits = [&] {
        int count = 0;
        for (; i < n && IsAsciiDigit(text[i]); ++i, ++count) {
            if (++digits > kSignificantDigits)
                return -1;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
        return count;
    };

    if (readDigits() < 0 || i == n)
        return std::nullopt;
    const std::optional<int> power = multiplierPower(text[i]);
    if (!power)
        return std::nullopt;
    ++i;
    const int fractionDigits = readDigits();
    if (fractionDigits < 0 || digits == 0)
        return std::nullopt;

    RkmCode result;
    if (withTolerance && i + 1 == n) {
        result.toleranceLetter = toleranceLetter(text[i]);
        if (result.toleranceLetter == 0)
            return std::nullopt;
        ++i;
    }
    if (i != n)
        return std::nullopt;
    // These digits fit the significand exactly; one scaling then rounds once, as
    // ParseNumber's does for the same digits.
    result.ohms = ScaleByPowerOfTen(static_cast<Extended>(mantissa), *power - fractionDigits);
    return result;
}

Extended ParseResistance(std::string_view text, DecimalSeparator separator)
{
    if (!separatorIsMultiplierLetter(separator)) {
        // An RKM code holds a multiplier letter, which no number text can hold, so the order of
        // the two readers does not matter here; trying the code first spares a thrown error.
        if (const std::optional<RkmCode> code = ReadRkmCode(text, false))
            return code->ohms;
        return ParseNumber(text, separator);
    }
    try {
        return ParseNumber(text, separator);
    } catch (const ConversionError &) {
        if (const std::optional<RkmCode> code = ReadRkmCode(text, false))
            return code->ohms;
        throw;
    }
}

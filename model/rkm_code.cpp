// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ReadRkmCode (the RKM code of IEC 60062) and ParseResistance.
#include "model/rkm_code.h"

#include "model/conversion_error.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten a multiplier letter stands for; nullopt for any other byte. Upper-case M is
// mega and lower-case m milli, as in SI; every other letter reads in either case.
std::optional<int> multiplierPower(char c)
{
    switch (c) {
    case 'R':
    case 'r':
        return 0;
    case 'K':
    case 'k':
        return 3;
    case 'M':
        return 6;
    case 'G':
    case 'g':
        return 9;
    case 'T':
    case 't':
        return 12;
    case 'L':
    case 'l':
    case 'm':
        return -3;
    default:
        return std::nullopt;
    }
}

// The tolerance letter in upper case; 0 for a byte that is none.
char toleranceLetter(char c)
{
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    for (const char letter : {'A', 'B', 'C', 'D', 'F', 'G', 'J', 'K', 'M'}) {
        if (upper == letter)
            return letter;
    }
    return 0;
}

std::string_view trimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A separator that is itself a multiplier letter can make one text both a number and an RKM
// code; the number then wins, as the field has always read it.
bool separatorIsMultiplierLetter(DecimalSeparator separator)
{
    return separator < 0x80 && multiplierPower(static_cast<char>(separator)).has_value();
}

} // namespace

std::optional<RkmCode> ReadRkmCode(std::string_view code, bool withTolerance)
{
    const std::string_view text = trimBlanks(code);
    std::size_t i = 0;
    const std::size_t n = text.size();

    std::uint64_t mantissa = 0;
    int digits = 0;
    const auto readDigits = [&] {
        int count = 0;
        for (; i < n && isDigit(text[i]); ++i, ++count) {
            if (++digits > kMaxCodeDigits)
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
    // At most 15 digits fit the significand exactly; one scaling then rounds once, as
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

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FormatNumber and ParseNumber: the number texts of the main window (general form with
// 15 significant digits) and the reader of a typed number.
#pragma once

#include "model/extended.h"

#include <cstdint>
#include <string>
#include <string_view>

// The decimal separator is one character (a Unicode code point), the user's regional
// setting; texts are UTF-8.
using DecimalSeparator = char32_t;

// The significant digits of every number text: FormatNumber writes at most this many, and a
// resistance code carries at most this many, all of which the 64-bit significand holds exactly.
constexpr int kSignificantDigits = 15;

// UTF-8 form of one code point; an invalid code point gives U+FFFD.
std::string Utf8Of(char32_t codePoint);

// General form, 15 significant digits: "0", "47", "4,7", "0,0001", "1E-5",
// "1,23456789012346E17".
std::string FormatNumber(Extended value, DecimalSeparator separator);

// A value as FormatNumber rounds it to 15 significant digits: its magnitude is
// digits x 10^(exponent - 15), with 10^14 <= digits < 10^15 (trailing zeros kept), so
// FormatNumber writes it as 0.D x 10^exponent. Zero, a denormal, an infinity or NaN gives
// digits 0.
struct SignificantDigits
{
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;
};
SignificantDigits FifteenDigits(Extended value);

// value x 10^exponent, scaled as ParseNumber scales a typed number (one rounding for
// exponents up to 27 either way).
Extended ScaleByPowerOfTen(Extended value, std::int64_t exponent);

// Throws ConversionError("'<text>' is not a valid floating point value") for anything
// that is not a number in the accepted form, or whose value is beyond the extended range.
Extended ParseNumber(std::string_view text, DecimalSeparator separator);

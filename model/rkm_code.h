// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The RKM code of IEC 60062 ("4K7", "R47", "2M2", "4K7J") and ParseResistance, the reader of
// the resistance field that takes a number or an RKM code.
#pragma once

#include "model/number_text.h"

#include <cstdint>
#include <optional>
#include <string_view>

// One RKM code read: its value and its tolerance letter ('A' .. 'M', upper case; 0 when the
// code has none).
struct RkmCode
{
    Extended ohms = 0.0L;
    char toleranceLetter = 0;
};

// Digits, one multiplier letter in place of the decimal point (R x1, K x10^3, M x10^6,
// G x10^9, T x10^12, L and m x10^-3), digits, and with `withTolerance` optionally one tolerance
// letter (A, B, C, D, F, G, J, K, M or m). One to kSignificantDigits digits in all; blanks around
// the code are ignored; letters are read in either case except M (mega) and m (milli). The value is
// built as ParseNumber builds the same decimal, so "R47" is exactly ParseNumber("0,47"). Nullopt
// for anything else, of any length and any bytes.
std::optional<RkmCode> ReadRkmCode(std::string_view code, bool withTolerance);

// The multiplier letter an RKM code is written with for 10^power: R, K, M, G or T for 10^0,
// 10^3 .. 10^12; 0 for any other power.
char RkmMultiplierLetter(int power);

// The resistance typed in the resistance field `Opor`: a number exactly as ParseNumber reads it;
// else an RKM code without tolerance letter ("4K7" 4700, "R47" 0.47, "2M2" 2200000, "4m7" 0.0047;
// blanks around it ignored; letters case-insensitive except M (mega) and m (milli));
// else ParseNumber's own ConversionError, unchanged.
Extended ParseResistance(std::string_view text, DecimalSeparator separator);

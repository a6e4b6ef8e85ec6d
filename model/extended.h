// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Extended: the 80-bit extended-precision float in which all resistance arithmetic runs.
#pragma once

#include <limits>

using Extended = long double;

// The number texts and the band rules are defined on the x87 80-bit format (64-bit
// significand); a long double of any other shape would give other digits.
static_assert(std::numeric_limits<Extended>::digits == 64,
    "Pasmik needs long double to be the 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
    "Pasmik needs long double to be the 80-bit extended format");

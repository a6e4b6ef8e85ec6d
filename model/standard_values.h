// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The IEC 60063 series E3 to E192 and the nearest standard value of a typed resistance.
#pragma once

#include "model/e_series.h"
#include "model/number_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "E3" .. "E192".
std::string_view SeriesName(ESeries series);

// The series of exactly that name ("E3" .. "E192"); anything else, "e24" included, is none.
std::optional<ESeries> SeriesFromName(std::string_view name);

// One decade of the series as three-digit integers, in rising order: 100 for 1,00 up to
// 910 (E24) or 988 (E192).
std::vector<std::uint16_t> SeriesValues(ESeries series);

// The text that replaces Opor: the series value nearest to the typed resistance (a number or an
// RKM code, read by ParseResistance) on a ratio scale, written by FormatNumber. Throws
// ConversionError as ParseNumber does for a text that is no resistance, for a value not above
// zero at 15 significant digits, and with "Floating point overflow" or "Floating point
// underflow" when the nearest value is beyond the extended range or below its smallest normal.
std::string NearestValueText(std::string_view oporText, ESeries series, DecimalSeparator separator);

// The message of the second error above.
std::string NotPositiveMessage(std::string_view typed, ESeries series);

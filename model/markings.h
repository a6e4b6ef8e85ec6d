// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The markings printed on a resistor: reading a code (RKM, EIA-96, three or four digits, a zero
// link) and writing the four markings of a value.
#pragma once

#include "model/number_text.h"

#include <string>
#include <string_view>
#include <vector>

enum class MarkingKind { Rkm, Eia96, ThreeDigits, FourDigits, Jumper };

// "RKM", "EIA-96", "3 cyfry", "4 cyfry", "zworka"
std::string_view MarkingKindName(MarkingKind kind);

struct MarkingReading
{
    Extended ohms = 0.0L;
    std::string tolerance; // the tolerance box's item text ("+- 5% J"), "+- 20% M", or empty
    MarkingKind kind = MarkingKind::Rkm;

    bool operator==(const MarkingReading &) const = default;
};

// Every reading of a code printed on a part, in kind order (RKM, EIA-96, 3 cyfry, 4 cyfry,
// zworka); empty when there is none. Never throws; any length and any bytes.
std::vector<MarkingReading> ReadMarking(std::string_view code);

// "Nieznany kod 'TEXT': oczekiwany kod RKM (4K7), EIA-96 (01C) albo 3 lub 4 cyfry (472, 4701)."
std::string UnknownMarkingMessage(std::string_view code);

// The four markings of a resistance (empty string where it has none), `tolText` the text of Tol
// (adds the RKM tolerance letter when it is one of the eight box items, one of the eight band
// texts, or "+- 20% M").
struct Markings
{
    std::string rkm, smd3, smd4, eia96;

    bool operator==(const Markings &) const = default;
};
Markings MarkingsOf(Extended ohms, std::string_view tolText);

// A value as a person reads it at a glance, with its unit: "47 Ω", "3,01 Ω", "4,7 kΩ", "2,2 MΩ",
// "4,7 mΩ", "0 Ω" (the separator in use; up to 15 significant digits, no exponent in the usual
// range).
std::string OhmsWithUnit(Extended ohms, DecimalSeparator separator);

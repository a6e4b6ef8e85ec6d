// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The markings printed on a resistor: reading a code (RKM, EIA-96, three or four digits, a zero
// link) and writing the four markings of a value.
#pragma once

#include "model/number_text.h"

#include <array>
#include <cstddef>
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

// A code reads at most this many ways: "47R" is 47 ohms (RKM) and 3,01 ohms (EIA-96); no code
// has three readings, since only an RKM code and an EIA-96 code can share their text.
constexpr std::size_t kMaxReadings = 2;

// Every reading of a code printed on a part, in kind order (RKM, EIA-96, 3 cyfry, 4 cyfry,
// zworka); empty when there is none, never more than kMaxReadings. Never throws; any length
// and any bytes.
std::vector<MarkingReading> ReadMarking(std::string_view code);

// What using a reading types into the main window's fields: its value into Opor, written as
// the field writes numbers, and the tolerance it states into Tol (empty: Tol keeps its text).
struct ReadingTexts
{
    std::string opor;
    std::string tol;
};
ReadingTexts TextsOfReading(const MarkingReading &reading, DecimalSeparator separator);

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

// The four markings in the order the window lists them and pasmik-cli prints them: the kind
// that reads each back, whose name is the row's caption, and the key pasmik-cli prints.
struct MarkingField
{
    MarkingKind kind;
    std::string Markings::*text;
    const char *key;
};
inline constexpr std::array<MarkingField, 4> kMarkingFields = {{
    {MarkingKind::Rkm, &Markings::rkm, "RKM"},
    {MarkingKind::ThreeDigits, &Markings::smd3, "SMD3"},
    {MarkingKind::FourDigits, &Markings::smd4, "SMD4"},
    {MarkingKind::Eia96, &Markings::eia96, "EIA96"},
}};

// The markings of the resistance typed in Opor, with Tol's text: Opor read as ParseResistance
// reads it (its ConversionError when the text is no resistance), then MarkingsOf. `none` says
// why the value has no marking at all (a negative value, or one outside every code's range),
// and is empty when it has one.
struct FieldMarkings
{
    Markings markings;
    std::string none;
};
FieldMarkings MarkingsOfFields(
    std::string_view oporText, std::string_view tolText, DecimalSeparator separator);

// A value as a person reads it at a glance, with its unit: "47 Ω", "3,01 Ω", "4,7 kΩ", "2,2 MΩ",
// "4,7 mΩ", "0 Ω" (the separator in use; up to 15 significant digits, no exponent in the usual
// range).
std::string OhmsWithUnit(Extended ohms, DecimalSeparator separator);

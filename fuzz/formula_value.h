// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FormulaValue: a finder's formula ("4K7 + (1K0 | 1K0)") read back and valued in long double,
// independently of how the finder values it, for the fuzz targets' checks.
#pragma once

#include "model/rkm_code.h"

#include <optional>
#include <string_view>

namespace formula {

struct Reading
{
    long double ohms;
    int parts;
};

// group := term (" + " term)* | term (" | " term)*; term := CODE | "(" group ")". One kind of
// join per group, as the finder writes them.
inline std::optional<Reading> group(std::string_view &text);

inline std::optional<Reading> term(std::string_view &text)
{
    if (text.starts_with("(")) {
        text.remove_prefix(1);
        const std::optional<Reading> inner = group(text);
        if (!inner || !text.starts_with(")"))
            return std::nullopt;
        text.remove_prefix(1);
        return inner;
    }
    const std::size_t end = std::min(text.find(' '), text.find(')'));
    const std::optional<RkmCode> code = ReadRkmCode(text.substr(0, end), false);
    if (!code || end == 0)
        return std::nullopt;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    return Reading {code->ohms, 1};
}

inline std::optional<Reading> group(std::string_view &text)
{
    std::optional<Reading> first = term(text);
    if (!first)
        return std::nullopt;
    char join = 0;
    long double sum = first->ohms, inverses = 1.0L / first->ohms;
    int parts = first->parts;
    while (text.starts_with(" + ") || text.starts_with(" | ")) {
        if (join != 0 && join != text[1])
            return std::nullopt;
        join = text[1];
        text.remove_prefix(3);
        const std::optional<Reading> next = term(text);
        if (!next)
            return std::nullopt;
        sum += next->ohms;
        inverses += 1.0L / next->ohms;
        parts += next->parts;
    }
    return Reading {join == '|' ? 1.0L / inverses : sum, parts};
}

} // namespace formula

// The formula's value and its number of parts; nullopt for anything that is no formula.
inline std::optional<formula::Reading> FormulaValue(std::string_view text)
{
    const std::optional<formula::Reading> reading = formula::group(text);
    if (!reading || !text.empty())
        return std::nullopt;
    return reading;
}

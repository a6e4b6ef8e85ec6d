// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// IsAsciiDigit, AsciiUpper and TrimBlanks: the character rules of the typed texts. Only ASCII
// digits and letters count in a number or a code, whatever the locale says.
#pragma once

#include <string_view>

constexpr bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A lower-case ASCII letter in upper case; any other byte as it is.
constexpr char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text without the blanks (spaces only) around it.
constexpr std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

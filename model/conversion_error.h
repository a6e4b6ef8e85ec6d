// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ConversionError: the one error type of the model, and the text the error box shows for it.
#pragma once

#include <stdexcept>
#include <string>

class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const std::string &message)
        : std::runtime_error(message)
        , m_message(message)
    { }

    // The whole message; what() would stop at a NUL byte that a typed text may contain.
    const std::string &message() const { return m_message; }

private:
    std::string m_message;
};

// The text of the error box: the message, with a full stop appended when its last
// character sorts after '.' (letters, digits, national letters), and nothing added
// after '.', a blank, an apostrophe, ')' , ',' or '-'.
std::string ErrorBoxText(const std::string &message);

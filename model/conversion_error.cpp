// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ErrorBoxText: how an error message becomes the text of the error box.
#include "model/conversion_error.h"

std::string ErrorBoxText(const std::string &message)
{
    // Compared as bytes: every byte of a UTF-8 national letter sorts after '.', just as the
    // letter itself does.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Colour codes by name, so the tests' tables read as the colour code is written down:
// the two non-digit colours first, then black to white.
#pragma once

#include "model/colour_code.h"

enum ColourName : ColourCode {
    silver = 0,
    gold,
    black,
    brown,
    red,
    orange,
    yellow,
    green,
    blue,
    violet,
    grey,
    white
};

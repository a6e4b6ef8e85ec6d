// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The two conversions behind the main window's buttons: GradButton3Click
// ("Kolor -> Oporność") and GradButton2Click ("Oporność -> Kolor").
#pragma once

#include "model/colour_code.h"
#include "model/number_text.h"

#include <string>

// Colour to resistance: writes Opor, Tol and k from the band state. Cannot fail.
void GradButton3Click(const BandState &state, BandView &view, DecimalSeparator separator);

// Resistance to colour: reads Opor and Tol, recolours the bands through Kolor and writes k.
// Throws ConversionError, with nothing changed, when Opor is not a number, when the value
// overflows, or when the value cannot be written with four bands.
void GradButton2Click(BandState &state, BandView &view, DecimalSeparator separator);

// The message of the third error above, for a typed text.
std::string OutOfRangeMessage(const std::string &typed, DecimalSeparator separator);

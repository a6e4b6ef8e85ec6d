// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The two conversions behind the main window's buttons: GradButton3Click
// ("Kolor -> Oporność") and GradButton2Click ("Oporność -> Kolor").
#pragma once

#include "model/colour_code.h"
#include "model/number_text.h"

#include <string>

// Colour to resistance: writes Opor, Tol and k from the band state, and with six bands Twr.
// The digits are those the count shows: two with three and four bands, three with five and
// six; three bands, without a tolerance band, write "+- 20% M" into Tol. Cannot fail.
void GradButton3Click(const BandState &state, BandView &view, DecimalSeparator separator);

// Resistance to colour: reads Opor (a number or an RKM code, as ParseResistance reads it) and,
// when the count has a tolerance band, Tol (with six bands Twr too), recolours the bands of the
// count through Kolor and writes k.
// Throws ConversionError, with nothing changed, when Opor is not a resistance, when the value
// overflows, or when the value cannot be written with the count's bands.
void GradButton2Click(BandState &state, BandView &view, DecimalSeparator separator);

// The message of the third error above, for a typed text and a band count.
std::string OutOfRangeMessage(const std::string &typed, DecimalSeparator separator, int bandCount);

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// DesignFont: the window fonts the program was laid out with ("MS Sans Serif", "Tahoma",
// "Symbol", "Verdana"), mapped once, here, to fonts that Debian ships.
#pragma once

#include <QFont>
#include <QString>

// `family` is the font the windows were laid out with; `pixelHeight` the character height in
// pixels (a font height given as a negative number, without the sign).
QFont DesignFont(const QString &family, int pixelHeight, bool bold = false, bool underline = false);

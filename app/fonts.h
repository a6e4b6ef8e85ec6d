// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// DesignFont: the window fonts the program was laid out with ("MS Sans Serif", "Tahoma",
// "Symbol", "Verdana"), mapped once, here, to fonts that Debian ships.
#pragma once

#include <QFont>
#include <QString>

// `family` is the design's font name; `pixelHeight` the character height in pixels (the
// design's negative font heights, without the sign).
QFont DesignFont(const QString &family, int pixelHeight, bool bold = false,
                 bool underline = false);

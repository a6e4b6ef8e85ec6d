// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ApplicationIcon: the program's icon (a green circuit board with yellow tracks, a black
// chip and a small banded resistor), at every size the desktop asks for.
#pragma once

#include <QIcon>

QIcon ApplicationIcon();

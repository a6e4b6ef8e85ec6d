// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// CreateXpMenuStyle and DressXpMenu: the look of the window's pop-up menus (the band menus and
// the resistor menu).
#pragma once

class QMenu;
class QObject;
class QStyle;

// The XP-like drawing: a 24-pixel picture column, a very light face, a pale highlight framed
// in the highlight colour under the pointer and a tick beside a checked item.
QStyle *CreateXpMenuStyle(QObject *parent);

// Draws `menu` with `style` in the menus' font.
void DressXpMenu(QMenu *menu, QStyle *style);

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// CreateXpMenuStyle and DressXpMenu: the look of the window's pop-up menus (the band menus and
// the resistor menu) and the access keys of their items.
#pragma once

class QMenu;
class QObject;
class QStyle;

// The XP-like drawing: a 24-pixel picture column, a very light face, a pale highlight framed
// in the highlight colour under the pointer and a tick beside a checked item.
QStyle *CreateXpMenuStyle(QObject *parent);

// Draws `menu` with `style` in the menus' font; each time it opens, each item gets as access
// key the first character of its caption (its action data) that no item above it has taken.
// A lone Alt press leaves it open, since it is opened by an Alt chord.
void DressXpMenu(QMenu *menu, QStyle *style);

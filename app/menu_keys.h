// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FollowMenuKeys: how the keyboard acts in the window's pop-up menus (the band menus and the
// resistor menu): the access keys of their items, and Alt chords while one is open.
#pragma once

class QMenu;

// The action property that names an item's access key (a QChar of its caption); without it
// the item gets the first character of its caption that no item above it has taken.
inline constexpr const char *kAccessKeyProperty = "accessKey";

// Each time `menu` opens, its items get their access keys ('&' in the text, the caption kept
// without it in the action data). While it is open, an item's access key chooses the item,
// with or without Alt; any other Alt chord closes the menu and goes on to the window; a lone
// Alt press leaves it open, since these menus are opened by Alt chords.
void FollowMenuKeys(QMenu *menu);

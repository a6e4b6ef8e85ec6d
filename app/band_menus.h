// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The band colour menus PopupMenu1..PopupMenu4: the 38 items (Czarny1 .. Szary4) with their
// handlers (Czarny1Click .. Szary4Click), swatches and access keys, and the XP-like drawing.
#pragma once

#include "model/colour_code.h"

#include <cstdint>

class QAction;
class QIcon;
class QImage;
class QMenu;
class QObject;
class QProxyStyle;
class QWidget;

// One row per menu item, in menu order: item name, handler, caption, band (which is also
// the menu number), colour code, swatch fill and swatch ring as 0xRRGGBB. The handlers
// and the item table are both generated from this list, so it is the only copy.
#define PASMIK_BAND_MENU_ITEMS(ITEM)                                                               \
    ITEM(Czarny1, Czarny1Click, "Czarny", 1, 2, 0x000000, 0xFFFFFF)                                \
    ITEM(Brzowy1, Brzowy1Click, "Brązowy", 1, 3, 0x804000, 0x000000)                               \
    ITEM(Czerwony1, Czerwony1Click, "Czerwony", 1, 4, 0xFF0000, 0x000000)                          \
    ITEM(Pomaraczowy1, Pomaraczowy1Click, "Pomarańczowy", 1, 5, 0xFF8040, 0x000000)                \
    ITEM(ty1, ty1Click, "Żółty", 1, 6, 0xFFFF00, 0x000000)                                         \
    ITEM(Zielony1, Zielony1Click, "Zielony", 1, 7, 0x008000, 0x000000)                             \
    ITEM(Niebieski1, Niebieski1Click, "Niebieski", 1, 8, 0x4000FF, 0x000000)                       \
    ITEM(Fioletowy1, Fioletowy1Click, "Fioletowy", 1, 9, 0x800080, 0x000000)                       \
    ITEM(Szary1, Szary1Click, "Szary", 1, 10, 0x808080, 0x000000)                                  \
    ITEM(Biay1, Biay1Click, "Biały", 1, 11, 0xFFFFFF, 0x000000)                                    \
    ITEM(Czarny3, Czarny3Click, "Czarny", 2, 2, 0x000000, 0xFFFFFF)                                \
    ITEM(Brzowy3, Brzowy3Click, "Brązowy", 2, 3, 0x804000, 0x000000)                               \
    ITEM(Czerwony3, Czerwony3Click, "Czerwony", 2, 4, 0xFF0000, 0x000000)                          \
    ITEM(Pomaraczowy3, Pomaraczowy3Click, "Pomarańczowy", 2, 5, 0xFF8040, 0x000000)                \
    ITEM(ty3, ty3Click, "Żółty", 2, 6, 0xFFFF00, 0x000000)                                         \
    ITEM(Zielony3, Zielony3Click, "Zielony", 2, 7, 0x008000, 0x000000)                             \
    ITEM(Niebieski3, Niebieski3Click, "Niebieski", 2, 8, 0x4000FF, 0x000000)                       \
    ITEM(Fioletowy3, Fioletowy3Click, "Fioletowy", 2, 9, 0x800080, 0x000000)                       \
    ITEM(Szary3, Szary3Click, "Szary", 2, 10, 0x808080, 0x000000)                                  \
    ITEM(Biay3, Biay3Click, "Biały", 2, 11, 0xFFFFFF, 0x000000)                                    \
    ITEM(Srebrny2, Srebrny2Click, "Srebrny", 3, 0, 0xC0C0C0, 0x000000)                             \
    ITEM(Zoty2, Zoty2Click, "Złoty", 3, 1, 0xEFB505, 0x000000)                                     \
    ITEM(Czarny2, Czarny2Click, "Czarny", 3, 2, 0x000000, 0xFFFFFF)                                \
    ITEM(Brzowy2, Brzowy2Click, "Brązowy", 3, 3, 0x804000, 0x000000)                               \
    ITEM(Czerwony2, Czerwony2Click, "Czerwony", 3, 4, 0xFF0000, 0x000000)                          \
    ITEM(Pomaraczowy2, Pomaraczowy2Click, "Pomarańczowy", 3, 5, 0xFF8040, 0x000000)                \
    ITEM(ty2, ty2Click, "Żółty", 3, 6, 0xFFFF00, 0x000000)                                         \
    ITEM(Zielony2, Zielony2Click, "Zielony", 3, 7, 0x008000, 0x000000)                             \
    ITEM(Niebieski2, Niebieski2Click, "Niebieski", 3, 8, 0x4000FF, 0x000000)                       \
    ITEM(Fioletowy2, Fioletowy2Click, "Fioletowy", 3, 9, 0x800080, 0x000000)                       \
    ITEM(Zoty1, Zoty1Click, "Złoty", 4, 1, 0xEFB505, 0x000000)                                     \
    ITEM(Srebrny1, Srebrny1Click, "Srebrny", 4, 0, 0xC0C0C0, 0x000000)                             \
    ITEM(Brzowy4, Brzowy4Click, "Brązowy", 4, 3, 0x804000, 0x000000)                               \
    ITEM(Czerwony4, Czerwony4Click, "Czerwony", 4, 4, 0xFF0000, 0x000000)                          \
    ITEM(Zielony4, Zielony4Click, "Zielony", 4, 7, 0x008000, 0x000000)                             \
    ITEM(Niebieski4, Niebieski4Click, "Niebieski", 4, 8, 0x4000FF, 0x000000)                       \
    ITEM(Fioletowy4, Fioletowy4Click, "Fioletowy", 4, 9, 0x800080, 0x000000)                       \
    ITEM(Szary4, Szary4Click, "Szary", 4, 10, 0x808080, 0x000000)

// The characters an access key may take, in the order they are handed out.
inline constexpr char16_t kAccessKeyCharacters[] = u"1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Gives each action of `menu` the first character of its caption whose upper-case form is
// still free, by putting '&' before it; captions are kept without '&' in the action data.
void AssignAccessKeys(QMenu *menu);

// The 16x16 swatch: a one-pixel ring round a 14x14 fill.
QImage SwatchImage(std::uint32_t fillRgb, std::uint32_t ringRgb);
// The swatch as the menus show it: the ring colour (its bottom-left pixel) left transparent.
QIcon SwatchIcon(std::uint32_t fillRgb, std::uint32_t ringRgb);

// The XP-like drawing of the band menus: a 24-pixel picture column, a very light face and
// a pale highlight framed in the highlight colour under the pointer.
QProxyStyle *CreateXpMenuStyle(QObject *parent);

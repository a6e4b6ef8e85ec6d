// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The band menu items Czarny1 .. Szary6 with their handlers Czarny1Click .. Szary6Click: one
// row each, in menu order, naming the item, its band and its colour code.
#pragma once

#include "model/colour_code.h"

// ITEM(item, band, code): the item's handler is item##Click, its caption and swatch come
// from kColours[code]. The window declares and defines the handlers from this list and its
// menus are built from it, so it is the only copy.
#define PASMIK_BAND_MENU_ITEMS(ITEM)                                                               \
    ITEM(Czarny1, 1, 2)                                                                            \
    ITEM(Brzowy1, 1, 3)                                                                            \
    ITEM(Czerwony1, 1, 4)                                                                          \
    ITEM(Pomaraczowy1, 1, 5)                                                                       \
    ITEM(ty1, 1, 6)                                                                                \
    ITEM(Zielony1, 1, 7)                                                                           \
    ITEM(Niebieski1, 1, 8)                                                                         \
    ITEM(Fioletowy1, 1, 9)                                                                         \
    ITEM(Szary1, 1, 10)                                                                            \
    ITEM(Biay1, 1, 11)                                                                             \
    ITEM(Czarny3, 2, 2)                                                                            \
    ITEM(Brzowy3, 2, 3)                                                                            \
    ITEM(Czerwony3, 2, 4)                                                                          \
    ITEM(Pomaraczowy3, 2, 5)                                                                       \
    ITEM(ty3, 2, 6)                                                                                \
    ITEM(Zielony3, 2, 7)                                                                           \
    ITEM(Niebieski3, 2, 8)                                                                         \
    ITEM(Fioletowy3, 2, 9)                                                                         \
    ITEM(Szary3, 2, 10)                                                                            \
    ITEM(Biay3, 2, 11)                                                                             \
    ITEM(Srebrny2, 3, 0)                                                                           \
    ITEM(Zoty2, 3, 1)                                                                              \
    ITEM(Czarny2, 3, 2)                                                                            \
    ITEM(Brzowy2, 3, 3)                                                                            \
    ITEM(Czerwony2, 3, 4)                                                                          \
    ITEM(Pomaraczowy2, 3, 5)                                                                       \
    ITEM(ty2, 3, 6)                                                                                \
    ITEM(Zielony2, 3, 7)                                                                           \
    ITEM(Niebieski2, 3, 8)                                                                         \
    ITEM(Fioletowy2, 3, 9)                                                                         \
    ITEM(Zoty1, 4, 1)                                                                              \
    ITEM(Srebrny1, 4, 0)                                                                           \
    ITEM(Brzowy4, 4, 3)                                                                            \
    ITEM(Czerwony4, 4, 4)                                                                          \
    ITEM(Zielony4, 4, 7)                                                                           \
    ITEM(Niebieski4, 4, 8)                                                                         \
    ITEM(Fioletowy4, 4, 9)                                                                         \
    ITEM(Szary4, 4, 10)                                                                            \
    ITEM(Czarny5, 5, 2)                                                                            \
    ITEM(Brzowy5, 5, 3)                                                                            \
    ITEM(Czerwony5, 5, 4)                                                                          \
    ITEM(Pomaraczowy5, 5, 5)                                                                       \
    ITEM(ty5, 5, 6)                                                                                \
    ITEM(Zielony5, 5, 7)                                                                           \
    ITEM(Niebieski5, 5, 8)                                                                         \
    ITEM(Fioletowy5, 5, 9)                                                                         \
    ITEM(Szary5, 5, 10)                                                                            \
    ITEM(Biay5, 5, 11)                                                                             \
    ITEM(Czarny6, 6, 2)                                                                            \
    ITEM(Brzowy6, 6, 3)                                                                            \
    ITEM(Czerwony6, 6, 4)                                                                          \
    ITEM(Pomaraczowy6, 6, 5)                                                                       \
    ITEM(ty6, 6, 6)                                                                                \
    ITEM(Zielony6, 6, 7)                                                                           \
    ITEM(Niebieski6, 6, 8)                                                                         \
    ITEM(Fioletowy6, 6, 9)                                                                         \
    ITEM(Szary6, 6, 10)

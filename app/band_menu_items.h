// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The band menu items Czarny1 .. Szary6 with their handlers Czarny1Click .. Szary6Click: one
// row each, in menu order, naming the item, its band and its colour code.
#pragma once

#include "model/colour_code.h"

// ITEM(item, band, code): the item's handler is item##Click, its caption and swatch come
// from kColours[code]. The window declares and defines the handlers from this list and its
// menus are built from it, so it is the only copy. The item names drop the Polish letters, as
// the design spells them: Brzowy (Brązowy), Pomaraczowy (Pomarańczowy), ty (Żółty), Biay
// (Biały), Zoty (Złoty); the digit after a name is the design's, not the band's.
#define PASMIK_BAND_MENU_ITEMS(ITEM)                                                               \
    ITEM(Czarny1, kFirstDigitBand, kBlack)                                                         \
    ITEM(Brzowy1, kFirstDigitBand, kBrown)                                                         \
    ITEM(Czerwony1, kFirstDigitBand, kRed)                                                         \
    ITEM(Pomaraczowy1, kFirstDigitBand, kOrange)                                                   \
    ITEM(ty1, kFirstDigitBand, kYellow)                                                            \
    ITEM(Zielony1, kFirstDigitBand, kGreen)                                                        \
    ITEM(Niebieski1, kFirstDigitBand, kBlue)                                                       \
    ITEM(Fioletowy1, kFirstDigitBand, kViolet)                                                     \
    ITEM(Szary1, kFirstDigitBand, kGrey)                                                           \
    ITEM(Biay1, kFirstDigitBand, kWhite)                                                           \
    ITEM(Czarny3, kSecondDigitBand, kBlack)                                                        \
    ITEM(Brzowy3, kSecondDigitBand, kBrown)                                                        \
    ITEM(Czerwony3, kSecondDigitBand, kRed)                                                        \
    ITEM(Pomaraczowy3, kSecondDigitBand, kOrange)                                                  \
    ITEM(ty3, kSecondDigitBand, kYellow)                                                           \
    ITEM(Zielony3, kSecondDigitBand, kGreen)                                                       \
    ITEM(Niebieski3, kSecondDigitBand, kBlue)                                                      \
    ITEM(Fioletowy3, kSecondDigitBand, kViolet)                                                    \
    ITEM(Szary3, kSecondDigitBand, kGrey)                                                          \
    ITEM(Biay3, kSecondDigitBand, kWhite)                                                          \
    ITEM(Srebrny2, kMultiplierBand, kSilver)                                                       \
    ITEM(Zoty2, kMultiplierBand, kGold)                                                            \
    ITEM(Czarny2, kMultiplierBand, kBlack)                                                         \
    ITEM(Brzowy2, kMultiplierBand, kBrown)                                                         \
    ITEM(Czerwony2, kMultiplierBand, kRed)                                                         \
    ITEM(Pomaraczowy2, kMultiplierBand, kOrange)                                                   \
    ITEM(ty2, kMultiplierBand, kYellow)                                                            \
    ITEM(Zielony2, kMultiplierBand, kGreen)                                                        \
    ITEM(Niebieski2, kMultiplierBand, kBlue)                                                       \
    ITEM(Fioletowy2, kMultiplierBand, kViolet)                                                     \
    ITEM(Zoty1, kToleranceBand, kGold)                                                             \
    ITEM(Srebrny1, kToleranceBand, kSilver)                                                        \
    ITEM(Brzowy4, kToleranceBand, kBrown)                                                          \
    ITEM(Czerwony4, kToleranceBand, kRed)                                                          \
    ITEM(Zielony4, kToleranceBand, kGreen)                                                         \
    ITEM(Niebieski4, kToleranceBand, kBlue)                                                        \
    ITEM(Fioletowy4, kToleranceBand, kViolet)                                                      \
    ITEM(Szary4, kToleranceBand, kGrey)                                                            \
    ITEM(Czarny5, kThirdDigitBand, kBlack)                                                         \
    ITEM(Brzowy5, kThirdDigitBand, kBrown)                                                         \
    ITEM(Czerwony5, kThirdDigitBand, kRed)                                                         \
    ITEM(Pomaraczowy5, kThirdDigitBand, kOrange)                                                   \
    ITEM(ty5, kThirdDigitBand, kYellow)                                                            \
    ITEM(Zielony5, kThirdDigitBand, kGreen)                                                        \
    ITEM(Niebieski5, kThirdDigitBand, kBlue)                                                       \
    ITEM(Fioletowy5, kThirdDigitBand, kViolet)                                                     \
    ITEM(Szary5, kThirdDigitBand, kGrey)                                                           \
    ITEM(Biay5, kThirdDigitBand, kWhite)                                                           \
    ITEM(Czarny6, kCoefficientBand, kBlack)                                                        \
    ITEM(Brzowy6, kCoefficientBand, kBrown)                                                        \
    ITEM(Czerwony6, kCoefficientBand, kRed)                                                        \
    ITEM(Pomaraczowy6, kCoefficientBand, kOrange)                                                  \
    ITEM(ty6, kCoefficientBand, kYellow)                                                           \
    ITEM(Zielony6, kCoefficientBand, kGreen)                                                       \
    ITEM(Niebieski6, kCoefficientBand, kBlue)                                                      \
    ITEM(Fioletowy6, kCoefficientBand, kViolet)                                                    \
    ITEM(Szary6, kCoefficientBand, kGrey)

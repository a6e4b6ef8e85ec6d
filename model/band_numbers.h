// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BandNumber and ColourCode: the numbers the model names bands and colours by, the bands a
// resistor can have and the count the window starts with.
#pragma once

#include <cstdint>

// A band's identity, the same whatever the count: it says what the band carries, not where
// it is shown (BandAt gives that).
using BandNumber = std::int32_t;
using ColourCode = std::uint8_t; // 0 silver, 1 gold, 2 black .. 11 white

constexpr ColourCode kSilver = 0, kGold = 1, kBlack = 2, kBrown = 3, kRed = 4, kOrange = 5,
                     kYellow = 6, kGreen = 7, kBlue = 8, kViolet = 9, kGrey = 10, kWhite = 11;
constexpr int kColourCount = 12;

constexpr BandNumber kFirstDigitBand = 1, kSecondDigitBand = 2, kMultiplierBand = 3,
                     kToleranceBand = 4, kThirdDigitBand = 5, kCoefficientBand = 6;
// The most bands a resistor shows (kBandCounts in model/band_counts.h has one row per count),
// and the count the window starts with.
constexpr int kMaxBands = 6;
constexpr int kStartBandCount = 4;

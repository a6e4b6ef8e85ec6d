// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour code of a four-band resistor: BandNumber, ColourCode, the colour table,
// BandState, the BandView the model draws on, and Kolor, the one way a band changes.
#pragma once

#include "model/extended.h"
#include "model/tcolor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using BandNumber = std::int32_t; // 1 first digit, 2 second digit, 3 multiplier, 4 tolerance
using ColourCode = std::uint8_t; // 0 silver, 1 gold, 2 black .. 11 white

constexpr BandNumber kFirstDigitBand = 1;
constexpr BandNumber kSecondDigitBand = 2;
constexpr BandNumber kMultiplierBand = 3;
constexpr BandNumber kToleranceBand = 4;
constexpr BandNumber kThirdDigitBand = 5;
constexpr BandNumber kCoefficientBand = 6;

constexpr int kColourCount = 12;

struct ColourInfo
{
    const char *name;   // Polish name, UTF-8
    TColor panelColor;  // what the band panel shows
    TColor swatchColor; // the square beside the name in a band's colour menu
};

// Indexed by ColourCode.
extern const std::array<ColourInfo, kColourCount> kColours;

// The tolerance box's list items, in box order. They use a comma whatever the
// decimal separator; band 4 follows them in the resistance-to-colour conversion.
extern const std::array<const char *, 8> kToleranceItems;

struct BandState
{
    std::int32_t FirstDigit = 0;
    std::int32_t SecondDigit = 0;
    Extended Multiplier = 0.0L;
    std::string ToleranceText;
};

// What the model needs of a window: the four band panels and their name labels, the
// resistance edit `Opor`, the tolerance box `Tol` and the kilo-ohm label `k`.
// Band numbers passed here are always 1..4.
class BandView
{
public:
    virtual ~BandView() = default;
    virtual void setPanelColor(BandNumber band, TColor color) = 0;
    virtual void setLabelCaption(BandNumber band, const std::string &caption) = 0;
    virtual std::string oporText() const = 0;
    virtual void setOporText(const std::string &text) = 0;
    virtual std::string tolText() const = 0;
    virtual void setTolText(const std::string &text) = 0;
    virtual void setKCaption(const std::string &text) = 0;
};

// What band `band` stores for `code`, if it accepts the code at all.
bool BandAccepts(BandNumber band, ColourCode code);
std::optional<Extended> MultiplierOf(ColourCode code);
std::optional<std::string_view> ToleranceTextOf(ColourCode code);

// Paints the band's panel, stores the band's value and names the colour under the band.
// A band outside 1..4, or a code the band does not accept, changes nothing.
void Kolor(BandState &state, BandView &view, BandNumber band, ColourCode code);

// The start-up bands: black, black, black, gold.
void FormCreate(BandState &state, BandView &view);

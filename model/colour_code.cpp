// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour table, the band rules and Kolor, the one operation that changes a band.
#include "model/colour_code.h"

const std::array<ColourInfo, kColourCount> kColours = {{
    {"Srebrny", clSilver, clSilver},
    {"Złoty", 0x03BAEF, 0x05B5EF},
    {"Czarny", clBlack, clBlack},
    {"Brązowy", clMaroon, 0x004080},
    {"Czerwony", clRed, clRed},
    {"Pomarańczowy", 0x0080FF, 0x4080FF},
    {"Żółty", clYellow, clYellow},
    {"Zielony", clGreen, clGreen},
    {"Niebieski", clBlue, 0xFF0040},
    {"Fioletowy", clPurple, clPurple},
    {"Szary", clGray, clGray},
    {"Biały", clWhite, clWhite},
}};

const std::array<const char *, 8> kToleranceItems = {
    "+- 10% K",
    "+- 5% J",
    "+- 1% F",
    "+- 2% G",
    "+- 0,5% D",
    "+- 0,25% C",
    "+- 0,10% B",
    "+- 0,05% A",
};

namespace {

constexpr ColourCode kGold = 1, kBlack = 2, kViolet = 9, kWhite = 11;

// The literals give the extended values nearest 0.01 and 0.1 (just below and just above).
constexpr std::array<Extended, 10> kMultipliers = {
    0.01L,
    0.1L,
    1.0L,
    10.0L,
    100.0L,
    1000.0L,
    10000.0L,
    100000.0L,
    1000000.0L,
    10000000.0L,
};

// Band 4's texts use a full stop and differ from the box's items.
struct ToleranceEntry
{
    ColourCode code;
    std::string_view text;
};
constexpr std::array<ToleranceEntry, 8> kToleranceTexts = {{
    {0, "+- 10% K"},
    {1, "+- 5% J"},
    {3, "+- 1% F"},
    {4, "+- 2% G"},
    {7, "+- 0.5% D"},
    {8, "+- 0.25% C"},
    {9, "+- 0.10% B"},
    {10, "+- 0.05% A"},
}};

} // namespace

std::optional<Extended> MultiplierOf(ColourCode code)
{
    if (code <= kViolet)
        return kMultipliers[code];
    return std::nullopt;
}

std::optional<std::string_view> ToleranceTextOf(ColourCode code)
{
    for (const auto &entry : kToleranceTexts) {
        if (entry.code == code)
            return entry.text;
    }
    return std::nullopt;
}

bool BandAccepts(BandNumber band, ColourCode code)
{
    switch (band) {
    case 1:
    case 2:
        return code >= kBlack && code <= kWhite;
    case 3:
        return MultiplierOf(code).has_value();
    case 4:
        return ToleranceTextOf(code).has_value();
    default:
        return false;
    }
}

void Kolor(BandState &state, BandView &view, BandNumber band, ColourCode code)
{
    if (!BandAccepts(band, code))
        return;
    const ColourInfo &colour = kColours[code];
    view.setPanelColor(band, colour.panelColor);
    switch (band) {
    case 1:
        state.FirstDigit = code - 2;
        break;
    case 2:
        state.SecondDigit = code - 2;
        break;
    case 3:
        state.Multiplier = *MultiplierOf(code);
        break;
    case 4:
        state.ToleranceText = std::string(*ToleranceTextOf(code));
        break;
    }
    view.setLabelCaption(band, colour.name);
}

void FormCreate(BandState &state, BandView &view)
{
    Kolor(state, view, 1, kBlack);
    Kolor(state, view, 2, kBlack);
    Kolor(state, view, 3, kBlack);
    Kolor(state, view, 4, kGold);
}

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// How a standard part of a series is sold and marked: its tolerance class, its colour bands as
// "Oporność -> Kolor" gives them, and whether a deviation keeps within that class.
#pragma once

#include "model/e_series.h"
#include "model/finder.h"
#include "model/tcolor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The class the parts of a series are made in: the loosest tolerance whose values the series
// holds (E12 ±10 %, E24 ±5 %, E48 ±2 %, E96 ±1 %, E192 ±0,5 %), and for E3 and E6, which no
// band stands for, ±20 % on three bands.
struct SeriesClass
{
    int bandCount;
    std::string_view tolText; // what Tol holds for it: "+- 5% J", "+- 20% M"
    std::string_view percent; // "5", "0,5": the tolerance in percent, comma-separated
    std::uint32_t hundredths; // the same in hundredths of a percent: 500, 50
};
SeriesClass ClassOfSeries(ESeries series);

// True when a deviation, as shown (rounded to three digits), is no larger than the series'
// tolerance: a part of that class could be exactly the combination's value.
bool WithinClass(const RoundedDecimal &deviation, ESeries series);

struct PartBand
{
    TColor color;     // the band panel's colour
    std::string name; // its Polish name as the band label writes it, "Żółty"
};

// The bands of a part (in hundredths of an ohm, a value of FinderParts) from left to right,
// as "Oporność -> Kolor" colours them on the series' band count with its tolerance.
std::vector<PartBand> PartBands(std::uint32_t centiohms, ESeries series);

// The part's value as the main window's Opor writes numbers: "4700", "4,7", "1,02".
std::string PartOporText(std::uint32_t centiohms, DecimalSeparator separator);

// The part's RKM code, as formulas write it: "4K7", "300R", "1R0".
std::string PartCode(std::uint32_t centiohms);

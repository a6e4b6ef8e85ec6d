// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ESeries, kSeriesTable and kAllSeries: the IEC 60063 series E3 to E192, named and counted, for
// the tolerance table and the standard values alike.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

enum class ESeries { E3, E6, E12, E24, E48, E96, E192 };

// The series, one row each, in rising order, which is also the order of ESeries: the name
// and how many values make one decade. Whatever lists, names or builds a series reads it here.
struct SeriesInfo
{
    ESeries series;
    std::string_view name;
    std::size_t perDecade;
};
inline constexpr std::array<SeriesInfo, 7> kSeriesTable = {{
    {ESeries::E3, "E3", 3},
    {ESeries::E6, "E6", 6},
    {ESeries::E12, "E12", 12},
    {ESeries::E24, "E24", 24},
    {ESeries::E48, "E48", 48},
    {ESeries::E96, "E96", 96},
    {ESeries::E192, "E192", 192},
}};

// Every series, in rising order, for the menus and texts that list them.
inline constexpr std::array<ESeries, kSeriesTable.size()> kAllSeries = [] {
    std::array<ESeries, kSeriesTable.size()> column {};
    for (std::size_t i = 0; i < kSeriesTable.size(); ++i)
        column[i] = kSeriesTable[i].series;
    return column;
}();

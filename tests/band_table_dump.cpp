// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints kBandCounts, the codes each shown band takes, the series and how many readings a code
// can have, one fact a line, for the shell tests that hold the completion and the manual page
// against the model.
#include "model/band_counts.h"
#include "model/colour_code.h"
#include "model/markings.h"
#include "model/standard_values.h"

#include <iostream>

int main()
{
    std::cout << "start " << kStartBandCount << '\n';
    for (const BandCountInfo &info : kBandCounts) {
        std::cout << "count " << info.count << ' ' << info.caption << '\n';
        for (int position = 1; position <= info.count; ++position) {
            std::cout << "codes " << info.count << ' ' << position;
            for (int code = 0; code < kColourCount; ++code) {
                if (BandAccepts(BandAt(info.count, position), static_cast<ColourCode>(code)))
                    std::cout << ' ' << code;
            }
            std::cout << '\n';
        }
    }
    std::cout << "series";
    for (const ESeries series : kAllSeries)
        std::cout << ' ' << SeriesName(series);
    std::cout << '\n';
    std::cout << "readings " << kMaxReadings << '\n';
}

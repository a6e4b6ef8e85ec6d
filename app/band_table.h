// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// BandRow and kBandRows: what each band of TForm1 is, one row per band, read by the code that
// builds the bands, their menus and their keys.
#pragma once

#include "app/main_window.h"

// What a band is: its number, the members that hold its panel, name and menu, the part of
// the resistor that carries it.
struct BandRow
{
    BandNumber band;
    TPanel *TForm1::*panel;
    const char *panelName;
    QLabel *TForm1::*label;
    const char *labelName;
    QMenu *TForm1::*menu;
    const char *menuName;
    TGradPan *TForm1::*carrier;
};

inline constexpr BandRow kBandRows[] = {
    {kFirstDigitBand, &TForm1::p1, "p1", &TForm1::c1, "c1", &TForm1::PopupMenu1, "PopupMenu1",
        &TForm1::GradPan1},
    {kSecondDigitBand, &TForm1::p2, "p2", &TForm1::c2, "c2", &TForm1::PopupMenu2, "PopupMenu2",
        &TForm1::GradPan1},
    {kMultiplierBand, &TForm1::p3, "p3", &TForm1::c3, "c3", &TForm1::PopupMenu3, "PopupMenu3",
        &TForm1::GradPan1},
    {kToleranceBand, &TForm1::p4, "p4", &TForm1::c4, "c4", &TForm1::PopupMenu4, "PopupMenu4",
        &TForm1::GradPan3},
    {kThirdDigitBand, &TForm1::p5, "p5", &TForm1::c5, "c5", &TForm1::PopupMenu5, "PopupMenu5",
        &TForm1::GradPan1},
    {kCoefficientBand, &TForm1::p6, "p6", &TForm1::c6, "c6", &TForm1::PopupMenu6, "PopupMenu6",
        &TForm1::GradPan3},
};

// The row of a band; nullptr for a band the window does not have.
inline const BandRow *BandRowOf(BandNumber band)
{
    for (const BandRow &row : kBandRows) {
        if (row.band == band)
            return &row;
    }
    return nullptr;
}

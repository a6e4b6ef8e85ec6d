// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting and checking the bands of a TForm1: the colours of the colour code as a window must
// show them (panel colour and name), and bands set or compared from one list of colour codes.
#pragma once

#include "app/main_window.h"
#include "colour_names.h"
#include "components/panel_base.h"

#include <QLabel>
#include <QList>
#include <QString>
#include <QTest>

// The panel colour and the name of each colour, by colour code.
struct ShownColour
{
    const char *name;
    TColor panel;
};
inline constexpr ShownColour kShownColour[] = {
    {"Srebrny", 0xC0C0C0},
    {"Złoty", 0x03BAEF},
    {"Czarny", 0x000000},
    {"Brązowy", 0x000080},
    {"Czerwony", 0x0000FF},
    {"Pomarańczowy", 0x0080FF},
    {"Żółty", 0x00FFFF},
    {"Zielony", 0x008000},
    {"Niebieski", 0xFF0000},
    {"Fioletowy", 0x800080},
    {"Szary", 0x808080},
    {"Biały", 0xFFFFFF},
};

inline QString ColourNameOf(int code)
{
    return QString::fromUtf8(kShownColour[code].name);
}

using Bands = QList<int>; // colour codes of bands 1, 2, 3, ... in band-number order

// Shows `form` as the keyboard and reader tests drive it: a comma for the decimal separator,
// its frame at (10, 20), active. False when it never became active.
inline bool ShowActive(TForm1 &form)
{
    form.setDecimalSeparator(U',');
    form.move(10, 20);
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

inline void SetBands(TForm1 &form, const Bands &bands)
{
    for (qsizetype i = 0; i < bands.size(); ++i)
        form.Kolor(BandNumber(i + 1), ColourCode(bands[i]));
}

// Band `band` shows colour `code`: on its panel and in the name under it.
inline void CompareBand(const TForm1 &form, BandNumber band, int code)
{
    QVERIFY(form.bandPanel(band) && form.bandLabel(band));
    QCOMPARE(form.bandPanel(band)->Color(), kShownColour[code].panel);
    QCOMPARE(form.bandLabel(band)->text(), ColourNameOf(code));
}

inline void CompareBands(const TForm1 &form, const Bands &bands)
{
    for (qsizetype i = 0; i < bands.size(); ++i) {
        CompareBand(form, BandNumber(i + 1), bands[i]);
        if (QTest::currentTestFailed())
            return;
    }
}

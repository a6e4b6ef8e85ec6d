// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where band N's colour menu opens when the band is clicked (or opened from the keyboard):
// the menu's top-left corner, counted from the main window's outer frame. One table for
// every suite that checks it, on every platform.
#pragma once

#include <QPoint>
#include <QString>
#include <QTest>

inline QPoint BandMenuAnchor(int band)
{
    static constexpr QPoint kAnchors[] = {{180, 80}, {230, 80}, {280, 80}, {420, 80}};
    return band >= 1 && band <= 4 ? kAnchors[band - 1] : QPoint();
}

// The columns "band" and "anchor", with a row for each band.
inline void AddBandAnchorRows()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QPoint>("anchor");
    for (int band = 1; band <= 4; ++band)
        QTest::newRow(qPrintable(QStringLiteral("band%1").arg(band)))
            << band << BandMenuAnchor(band);
}

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where band N's colour menu opens when the band is clicked (or opened from the keyboard):
// the menu's top-left corner, counted from the main window's outer frame, with three, four,
// five and six bands. One table for every suite that checks it, on every platform.
#pragma once

#include <QPoint>
#include <QString>
#include <QTest>

#include <initializer_list>

struct BandAnchor
{
    int count; // bands shown
    int band;  // band number
    QPoint anchor;
};

// Left to right in each count; a band keeps its anchor only where it keeps its place.
inline constexpr BandAnchor kBandAnchors[] = {
    {3, 1, {180, 80}},
    {3, 2, {230, 80}},
    {3, 3, {280, 80}},
    {4, 1, {180, 80}},
    {4, 2, {230, 80}},
    {4, 3, {280, 80}},
    {4, 4, {420, 80}},
    {5, 1, {180, 80}},
    {5, 2, {230, 80}},
    {5, 5, {280, 80}},
    {5, 3, {328, 80}},
    {5, 4, {420, 80}},
    {6, 1, {180, 80}},
    {6, 2, {230, 80}},
    {6, 5, {280, 80}},
    {6, 3, {328, 80}},
    {6, 4, {420, 80}},
    {6, 6, {453, 80}},
};

// The anchor of a band with `count` bands shown; a null point for a band not shown.
inline QPoint BandMenuAnchor(int band, int count = 4)
{
    for (const BandAnchor &row : kBandAnchors) {
        if (row.count == count && row.band == band)
            return row.anchor;
    }
    return QPoint();
}

// The columns "band" and "anchor", with a row for each band of the four.
inline void AddBandAnchorRows()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QPoint>("anchor");
    for (int band = 1; band <= 4; ++band)
        QTest::newRow(qPrintable(QStringLiteral("band%1").arg(band)))
            << band << BandMenuAnchor(band);
}

// The columns "count", "band" and "anchor", with a row for each band of each of `counts`.
inline void AddBandAnchorRows(std::initializer_list<int> counts)
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("band");
    QTest::addColumn<QPoint>("anchor");
    for (const int count : counts) {
        for (const BandAnchor &row : kBandAnchors) {
            if (row.count == count)
                QTest::addRow("%d bands, band%d", count, row.band)
                    << count << row.band << row.anchor;
        }
    }
}

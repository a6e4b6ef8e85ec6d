// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The bands of TForm1: the panels p1..p4 and their names c1..c4 made from the band table,
// their placement, the lookups by band, p1Click..p4Click and the menu anchors.
#include "app/main_window.h"

#include "app/band_layout.h"
#include "app/band_table.h"
#include "components/grad_panel.h"
#include "components/panel_base.h"

#include <QLabel>
#include <QMenu>

void TForm1::createBands()
{
    for (const BandRow &row : kBandRows) {
        auto *panel = new TPanel(this->*row.carrier);
        panel->setObjectName(QLatin1String(row.panelName));
        panel->setFocusPolicy(Qt::NoFocus);
        panel->installEventFilter(this);
        panel->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(panel, &QWidget::customContextMenuRequested, this,
            [this, panel, band = row.band](
                const QPoint &pos) { openBandMenu(band, panel->mapToGlobal(pos)); });
        this->*row.panel = panel;
    }
    for (const BandRow &row : kBandRows) {
        auto *label = new QLabel(GradPan6);
        label->setObjectName(QLatin1String(row.labelName));
        label->setFont(font());
        // The names come from the colour table and are never markup.
        label->setTextFormat(Qt::PlainText);
        this->*row.label = label;
    }
}

void TForm1::placeBands()
{
    for (const BandPlacement &place : BandPlacements(4)) {
        const BandRow *row = BandRowOf(place.band);
        if (!row)
            continue;
        const QRect &r = place.panel;
        (this->*row->carrier)->placeChild(this->*row->panel, r.x(), r.y(), r.width(), r.height());
        QLabel *label = this->*row->label;
        GradPan6->placeChild(label, place.label.x(), place.label.y(), 0, 13);
        label->adjustSize();
    }
}

TPanel *TForm1::bandPanel(BandNumber band) const
{
    const BandRow *row = BandRowOf(band);
    return row ? this->*row->panel : nullptr;
}

QLabel *TForm1::bandLabel(BandNumber band) const
{
    const BandRow *row = BandRowOf(band);
    return row ? this->*row->label : nullptr;
}

QMenu *TForm1::bandMenu(BandNumber band) const
{
    const BandRow *row = BandRowOf(band);
    return row ? this->*row->menu : nullptr;
}

BandNumber TForm1::bandOfPanel(const QObject *panel) const
{
    for (const BandRow &row : kBandRows) {
        if (panel && this->*row.panel == panel)
            return row.band;
    }
    return 0;
}

QPoint TForm1::menuAnchor(BandNumber band) const
{
    for (const BandPlacement &place : BandPlacements(4)) {
        if (place.band != band)
            continue;
        // A point of the outer frame taken through the window's own mapping, at the moment of
        // the click: Wayland reports no screen position of a window, but places a pop-up
        // relative to its parent in these same coordinates.
        const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
        return mapToGlobal(QPoint(place.menuAnchorX, kMenuAnchorY) - frameOffset);
    }
    return {};
}

void TForm1::openBandMenu(BandNumber band, const QPoint &screenPos)
{
    if (QMenu *menu = bandMenu(band))
        menu->popup(screenPos);
}

void TForm1::clickBand(BandNumber band)
{
    if (const BandRow *row = BandRowOf(band))
        (this->*row->click)();
}

void TForm1::p1Click()
{
    openBandMenu(kFirstDigitBand, menuAnchor(kFirstDigitBand));
}

void TForm1::p2Click()
{
    openBandMenu(kSecondDigitBand, menuAnchor(kSecondDigitBand));
}

void TForm1::p3Click()
{
    openBandMenu(kMultiplierBand, menuAnchor(kMultiplierBand));
}

void TForm1::p4Click()
{
    openBandMenu(kToleranceBand, menuAnchor(kToleranceBand));
}

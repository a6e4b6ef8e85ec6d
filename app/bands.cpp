// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The bands of TForm1: the panels p1..p6 and their names c1..c6 made from the band table,
// their placement for each count, the lookups by band, p1Click..p4Click and the anchors.
#include "app/main_window.h"

#include "app/band_layout.h"
#include "app/band_table.h"
#include "app/fonts.h"
#include "components/grad_panel.h"
#include "components/panel_base.h"
#include "model/band_counts.h"

#include <QLabel>
#include <QMenu>

#include <vector>

void TForm1::createBands()
{
    for (int position = 1; position <= m_state.BandCount; ++position)
        createBand(BandAt(m_state.BandCount, position));
}

// The band's panel on its part of the resistor and its name in the strip below, showing what
// the model last gave the band.
void TForm1::createBand(BandNumber band)
{
    const BandRow *row = BandRowOf(band);
    if (!row || this->*row->panel)
        return;
    auto *panel = new TPanel(this->*row->carrier);
    panel->setObjectName(QLatin1String(row->panelName));
    panel->setFocusPolicy(Qt::NoFocus);
    panel->installEventFilter(this);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel, &QWidget::customContextMenuRequested, this,
        [this, panel, band](const QPoint &pos) { openBandMenu(band, panel->mapToGlobal(pos)); });
    panel->setColor(m_bandColours[band - 1]);
    this->*row->panel = panel;

    auto *label = new QLabel(GradPan6);
    label->setObjectName(QLatin1String(row->labelName));
    label->setFont(font());
    // The names come from the colour table and are never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(m_bandNames[band - 1]);
    this->*row->label = label;
}

void TForm1::setBandCount(int count)
{
    const BandCountInfo *info = FindBandCount(count);
    if (count == m_state.BandCount || !info || !SetBandCount(m_state, count))
        return;
    placeBands();
    showTwr(info->coefficient);
    keyBands();
}

// Shows the bands of the current count where they stand, hides the others, and lays out
// the names under them.
void TForm1::placeBands()
{
    for (const BandRow &row : kBandRows) {
        const BandPlacement *place = PlacementAt(m_state.BandCount, positionOf(row.band));
        if (!place) {
            if (TPanel *panel = this->*row.panel) {
                panel->hide();
                (this->*row.label)->hide();
            }
            continue;
        }
        createBand(row.band);
        if (m_menuStyle) // the start-up bands' menus are made once the window stands
            createBandMenu(row.band);
        TPanel *panel = this->*row.panel;
        const QRect &r = place->panel;
        (this->*row.carrier)->placeChild(panel, r.x(), r.y(), r.width(), r.height());
        panel->show();
        (this->*row.label)->show();
    }
    placeNames();
}

void TForm1::placeNames()
{
    const BandLayout *layout = BandLayoutOf(m_state.BandCount);
    if (!layout)
        return;
    if (layout->fixedNamePlaces) {
        for (int position = 1; position <= layout->count; ++position) {
            const BandPlacement &place = layout->places[std::size_t(position - 1)];
            QLabel *label = bandLabel(BandAt(layout->count, position));
            label->setFont(font());
            GradPan6->placeChild(label, place.label.x(), place.label.y(), 0, 13);
            label->adjustSize();
        }
        return;
    }
    // Each name centred under its band, as far as the strip and a 4-pixel gap allow; six long
    // names that cannot fit side by side take the largest smaller size that does.
    const int stripLeft = GradPan6->x() + GradPan6->clientOrigin().x();
    std::vector<double> centres;
    std::vector<QLabel *> labels;
    for (int position = 1; position <= layout->count; ++position) {
        const BandNumber band = BandAt(layout->count, position);
        const int panelLeft = bandPanel(band)->mapTo(this, QPoint(0, 0)).x();
        centres.push_back(
            panelLeft - stripLeft + layout->places[std::size_t(position - 1)].panel.width() / 2.0);
        labels.push_back(bandLabel(band));
    }
    QFont names = font();
    for (int size = font().pixelSize(); size >= 1; --size) {
        names.setPixelSize(size);
        std::vector<int> widths;
        for (QLabel *label : labels) {
            label->setFont(names);
            label->adjustSize();
            widths.push_back(label->width());
        }
        const auto lefts = SpreadNames(centres, widths, GradPan6->clientRect().width());
        if (!lefts && size > 1)
            continue;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            GradPan6->placeChild(labels[i], lefts ? (*lefts)[i] : 0, 2, 0, 13);
            labels[i]->adjustSize();
        }
        return;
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

// Where the band stands from the left with the current count; 0 when it is not shown.
int TForm1::positionOf(BandNumber band) const
{
    return PositionOf(m_state.BandCount, band);
}

QPoint TForm1::menuAnchor(BandNumber band) const
{
    const BandPlacement *place = PlacementAt(m_state.BandCount, positionOf(band));
    if (!place)
        return {};
    // A point of the outer frame taken through the window's own mapping, at the moment of the
    // click: Wayland reports no screen position of a window, but places a pop-up relative to
    // its parent in these same coordinates.
    const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
    return mapToGlobal(QPoint(place->menuAnchorX, kMenuAnchorY) - frameOffset);
}

void TForm1::openBandMenu(BandNumber band, const QPoint &screenPos)
{
    if (QMenu *menu = bandMenu(band); menu && positionOf(band) != 0)
        menu->popup(screenPos);
}

void TForm1::clickBand(BandNumber band)
{
    openBandMenu(band, menuAnchor(band));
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

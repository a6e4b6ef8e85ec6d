// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The band colour menus PopupMenu1..PopupMenu6 and their 57 items with the handlers
// Czarny1Click..Szary6Click and their swatches.
#include "app/band_layout.h"
#include "app/band_table.h"
#include "app/menu_keys.h"
#include "app/xp_menu.h"
#include "components/tcolor_qt.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>

#include <algorithm>

namespace {

struct BandMenuItem
{
    const char *item;
    void (TForm1::*handler)();
    BandNumber band; // also the number of the menu
    ColourCode code;
};

#define PASMIK_ITEM_ROW(item, band, code) {#item, &TForm1::item##Click, band, code},
constexpr BandMenuItem kBandMenuItems[] = {PASMIK_BAND_MENU_ITEMS(PASMIK_ITEM_ROW)};
#undef PASMIK_ITEM_ROW

// The 16x16 menu picture of a colour: a 14x14 square of it, framed by a transparent pixel.
// Filled without a painter, as 38 of these are made at start-up.
QIcon SwatchIcon(TColor colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb fill = ToQColor(colour).rgb();
    for (int y = 1; y < 15; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line + 1, line + 15, fill);
    }
    return QIcon(QPixmap::fromImage(std::move(image)));
}

} // namespace

void TForm1::createBandMenus()
{
    m_menuStyle = CreateXpMenuStyle(this);
    for (int position = 1; position <= m_state.BandCount; ++position)
        createBandMenu(BandAt(m_state.BandCount, position));
}

// The band's menu with its items, made when the band is first shown.
void TForm1::createBandMenu(BandNumber band)
{
    const BandRow *row = BandRowOf(band);
    if (!row || this->*row->menu)
        return;
    auto *menu = new QMenu(this);
    menu->setObjectName(QLatin1String(row->menuName));
    DressXpMenu(menu, m_menuStyle);
    FollowMenuKeys(menu);
    for (const BandMenuItem &item : kBandMenuItems) {
        if (item.band != band)
            continue;
        const ColourInfo &colour = kColours[item.code];
        const QString caption = QString::fromUtf8(colour.name);
        auto *action = new QAction(SwatchIcon(colour.swatchColor), caption, menu);
        action->setObjectName(QLatin1String(item.item));
        action->setData(caption);
        // Queued, so the handler runs once the menu has closed.
        connect(action, &QAction::triggered, this, item.handler, Qt::QueuedConnection);
        menu->addAction(action);
    }
    // An item chosen through an assistive client's action is a pick like any other, so the
    // menu closes as it does for a click or a key.
    connect(menu, &QMenu::triggered, menu, &QMenu::close);
    connect(menu, &QMenu::aboutToHide, this, &TForm1::takeBackActivation, Qt::QueuedConnection);
    this->*row->menu = menu;
}

#define PASMIK_DEFINE_ITEM_HANDLER(item, band, code)                                               \
    void TForm1::item##Click()                                                                     \
    {                                                                                              \
        Kolor(band, code);                                                                         \
    }
PASMIK_BAND_MENU_ITEMS(PASMIK_DEFINE_ITEM_HANDLER)
#undef PASMIK_DEFINE_ITEM_HANDLER

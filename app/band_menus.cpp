// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The band colour menus PopupMenu1..PopupMenu4 and their 38 items, the handlers
// Czarny1Click..Szary4Click, p1Click..p4Click, the access keys and the XP-like drawing.
#include "app/band_menus.h"

#include "app/fonts.h"
#include "app/main_window.h"
#include "components/panel_base.h"
#include "components/tcolor_qt.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct BandMenuItem
{
    const char *item;
    void (TForm1::*handler)();
    const char *caption;
    BandNumber band; // also the number of the menu
    ColourCode code;
    std::uint32_t swatchFill;
    std::uint32_t swatchRing;
};

#define PASMIK_ITEM_ROW(item, handler, caption, band, code, fill, ring)                            \
    {#item, &TForm1::handler, caption, band, code, fill, ring},
const BandMenuItem kBandMenuItems[] = {PASMIK_BAND_MENU_ITEMS(PASMIK_ITEM_ROW)};
#undef PASMIK_ITEM_ROW

constexpr int kIconColumnWidth = 24;
constexpr int kItemHeight = 20;

QColor mixed(const QColor &from, const QColor &to, qreal towards)
{
    auto channel = [towards](int a, int b) { return a + qRound((b - a) * towards); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
        channel(from.blue(), to.blue()));
}

// Colours derived from the desktop's button face, highlight and shadow, as an XP menu on a
// true-colour display shows them.
struct XpMenuColors
{
    QColor face = mixed(ToQColor(clBtnFace), Qt::white, 0.85);
    QColor iconColumn = mixed(ToQColor(clBtnFace), Qt::white, 0.45);
    QColor selection = mixed(ToQColor(clHighlight), Qt::white, 0.7);
    QColor selectionBorder = ToQColor(clHighlight);
    QColor frame = ToQColor(clBtnShadow);
    QColor text = ToQColor(clMenuText);
};

// A one-pixel outline along the inside of `rect`, as four filled rectangles: a pen line lies
// across pixel edges and, above a device pixel ratio of 1, would cover half pixels or shift.
void frameRect(QPainter *painter, const QRect &rect, const QColor &colour)
{
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter->fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
    painter->fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
}

class XpMenuStyle : public QProxyStyle
{
public:
    explicit XpMenuStyle(QStyle *base)
        : QProxyStyle(base)
    { }

    int pixelMetric(
        PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_SmallIconSize:
            return 16;
        case PM_MenuPanelWidth:
            return 1;
        case PM_MenuHMargin:
            return 0;
        case PM_MenuVMargin:
            return 1;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 1;
        if (hint == SH_Menu_Mask || hint == SH_Menu_AllowActiveAndDisabled)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
        const QWidget *widget) const override
    {
        if (type == CT_MenuItem) {
            const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            const QFontMetrics metrics(item->font);
            const int textWidth = metrics.horizontalAdvance(
                QLatin1Char(' ') + QString(item->text).remove(QLatin1Char('&')));
            return {kIconColumnWidth + textWidth + 24, qMax(kItemHeight, metrics.height() + 6)};
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        const XpMenuColors colors;
        if (element == PE_PanelMenu) {
            painter->fillRect(option->rect, colors.face);
            painter->fillRect(QRect(option->rect.left(), option->rect.top(), kIconColumnWidth + 1,
                                  option->rect.height()),
                colors.iconColumn);
            return;
        }
        if (element == PE_FrameMenu) {
            frameRect(painter, option->rect, colors.frame);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        if (element == CE_MenuEmptyArea)
            return; // the panel already shows the face and the picture column
        if (element != CE_MenuItem) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        const XpMenuColors colors;
        const QRect r = item->rect;
        const QRect iconColumn(r.left(), r.top(), kIconColumnWidth, r.height());
        painter->save();
        if (item->state & State_Selected) {
            const QRect selection = r.adjusted(1, 0, -1, 0);
            painter->fillRect(selection, colors.selection);
            frameRect(painter, selection, colors.selectionBorder);
        } else {
            painter->fillRect(r, colors.face);
            painter->fillRect(iconColumn, colors.iconColumn);
        }
        if (!item->icon.isNull()) {
            const QPixmap swatch = item->icon.pixmap(16, 16);
            // Enlarged pixel for pixel: the menu's painter comes with smoothing on above a
            // device pixel ratio of 1, which would blur the swatch's edges.
            painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter->drawPixmap(iconColumn.left() + (kIconColumnWidth - 16) / 2,
                iconColumn.top() + (r.height() - 16) / 2, swatch);
        }
        painter->setFont(item->font);
        painter->setPen(colors.text);
        const QRect textRect(
            r.left() + kIconColumnWidth + 2, r.top(), r.width() - kIconColumnWidth - 2, r.height());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
            QLatin1Char(' ') + item->text);
        painter->restore();
    }
};

} // namespace

void AssignAccessKeys(QMenu *menu)
{
    constexpr std::u16string_view keys(kAccessKeyCharacters);
    std::array<bool, keys.size()> used {};
    for (QAction *action : menu->actions()) {
        const QString caption = action->data().toString();
        QString text = caption;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const auto at = keys.find(caption.at(i).toUpper().unicode());
            if (at != std::u16string_view::npos && !used[at]) {
                used[at] = true;
                text.insert(i, QLatin1Char('&'));
                break;
            }
        }
        action->setText(text);
    }
}

namespace {

// Fills the 14x14 square inside the one-pixel ring; no painter, as 38 of these are made at
// start-up.
void fillSwatchSquare(QImage &image, QRgb fill)
{
    for (int y = 1; y < 15; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line + 1, line + 15, fill);
    }
}

} // namespace

QImage SwatchImage(std::uint32_t fillRgb, std::uint32_t ringRgb)
{
    // The swatch colours are plain 0xRRGGBB values, not TColors.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(QRgb(ringRgb)));
    fillSwatchSquare(image, qRgb(qRed(fillRgb), qGreen(fillRgb), qBlue(fillRgb)));
    return image;
}

QIcon SwatchIcon(std::uint32_t fillRgb, std::uint32_t ringRgb)
{
    // The ring colour (the swatch's bottom-left pixel) is taken as transparent, so the
    // picture is the 14x14 square alone.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (fillRgb != ringRgb)
        fillSwatchSquare(image, qRgb(qRed(fillRgb), qGreen(fillRgb), qBlue(fillRgb)));
    return QIcon(QPixmap::fromImage(std::move(image)));
}

QProxyStyle *CreateXpMenuStyle(QObject *parent)
{
    auto *style = new XpMenuStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    style->setParent(parent);
    return style;
}

void TForm1::createBandMenus()
{
    QMenu **menus[] = {&PopupMenu1, &PopupMenu2, &PopupMenu3, &PopupMenu4};
    QProxyStyle *style = CreateXpMenuStyle(this);
    for (int i = 0; i < 4; ++i) {
        QMenu *menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("PopupMenu%1").arg(i + 1));
        menu->setStyle(style);
        menu->setFont(DesignFont(QStringLiteral("Tahoma"), 11));
        connect(menu, &QMenu::aboutToShow, menu, [menu] { AssignAccessKeys(menu); });
        *menus[i] = menu;
    }
    for (const BandMenuItem &row : kBandMenuItems) {
        QMenu *menu = bandMenu(row.band);
        const QString caption = QString::fromUtf8(row.caption);
        auto *action = new QAction(SwatchIcon(row.swatchFill, row.swatchRing), caption, menu);
        action->setObjectName(QLatin1String(row.item));
        action->setData(caption);
        // Queued, so the handler runs once the menu has closed.
        connect(action, &QAction::triggered, this, row.handler, Qt::QueuedConnection);
        menu->addAction(action);
    }
}

#define PASMIK_DEFINE_ITEM_HANDLER(item, handler, caption, band, code, fill, ring)                 \
    void TForm1::handler()                                                                         \
    {                                                                                              \
        Kolor(band, code);                                                                         \
    }
PASMIK_BAND_MENU_ITEMS(PASMIK_DEFINE_ITEM_HANDLER)
#undef PASMIK_DEFINE_ITEM_HANDLER

QMenu *TForm1::bandMenu(BandNumber band) const
{
    switch (band) {
    case 1:
        return PopupMenu1;
    case 2:
        return PopupMenu2;
    case 3:
        return PopupMenu3;
    case 4:
        return PopupMenu4;
    }
    return nullptr;
}

QPoint TForm1::menuAnchor(BandNumber band) const
{
    static constexpr int kAnchorX[] = {180, 230, 280, 420};
    // A point of the outer frame taken through the window's own mapping, at the moment of the
    // click: Wayland reports no screen position of a window, but places a pop-up relative to
    // its parent in these same coordinates.
    const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
    return mapToGlobal(QPoint(kAnchorX[band - 1], 80) - frameOffset);
}

void TForm1::openBandMenu(BandNumber band, const QPoint &screenPos)
{
    bandMenu(band)->popup(screenPos);
}

void TForm1::p1Click()
{
    openBandMenu(1, menuAnchor(1));
}

void TForm1::p2Click()
{
    openBandMenu(2, menuAnchor(2));
}

void TForm1::p3Click()
{
    openBandMenu(3, menuAnchor(3));
}

void TForm1::p4Click()
{
    openBandMenu(4, menuAnchor(4));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const BandNumber band = watched == p1 ? 1
        : watched == p2                   ? 2
        : watched == p3                   ? 3
        : watched == p4                   ? 4
                                          : 0;
    if (band == 0)
        return QWidget::eventFilter(watched, event);
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // A click is a left release over the band that the press went down on.
    if (type == QEvent::MouseButtonRelease
        && bandPanel(band)->rect().contains(mouse->position().toPoint())) {
        static constexpr void (TForm1::*kClicks[])()
            = {&TForm1::p1Click, &TForm1::p2Click, &TForm1::p3Click, &TForm1::p4Click};
        (this->*kClicks[band - 1])();
    }
    return true;
}

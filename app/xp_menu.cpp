// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The XP-like drawing of the window's pop-up menus and their font; their keys are
// app/menu_keys.cpp's.
#include "app/xp_menu.h"

#include "app/fonts.h"
#include "components/canvas.h"
#include "components/tcolor_qt.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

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

// A 7x7 tick centred in `column`, as seven three-pixel strokes: filled rectangles stay on
// whole device pixels at any ratio, where a drawn line would blur.
void drawTick(QPainter *painter, const QRect &column, const QColor &colour)
{
    static constexpr int kStrokeTop[] = {2, 3, 4, 3, 2, 1, 0};
    const int left = column.left() + (column.width() - 7) / 2;
    const int top = column.top() + (column.height() - 7) / 2;
    for (int x = 0; x < 7; ++x)
        painter->fillRect(QRect(left + x, top + kStrokeTop[x], 1, 3), colour);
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
            // The swatch's 16 x 16 pixels, enlarged pixel for pixel on the grid of the menu's
            // rectangles; the menu's painter comes with smoothing on above a device pixel
            // ratio of 1, which would blur its edges.
            const QImage swatch = item->icon.pixmap(QSize(16, 16), 1.0).toImage();
            painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
            DrawOnPixelGrid(*painter,
                QPoint(iconColumn.left() + (kIconColumnWidth - 16) / 2,
                    iconColumn.top() + (r.height() - 16) / 2),
                swatch);
        }
        if (item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked)
            drawTick(painter, iconColumn, colors.text);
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

QStyle *CreateXpMenuStyle(QObject *parent)
{
    auto *style = new XpMenuStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    style->setParent(parent);
    return style;
}

void DressXpMenu(QMenu *menu, QStyle *style)
{
    menu->setStyle(style);
    menu->setFont(DesignFont(QStringLiteral("Tahoma"), 11));
}

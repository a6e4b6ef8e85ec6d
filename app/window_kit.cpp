// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// DressPanel, DressButton, the Add* makers of the controls the windows share, and
// PlaceControls.
#include "app/window_kit.h"

#include "app/etched_line.h"
#include "app/fonts.h"
#include "components/grad_button.h"

#include <QLabel>

// Writes all five properties, so a panel dressed a second time keeps none of them from the first.
void DressPanel(TGradPan *panel, const PanelDressing &dressing)
{
    panel->setBackGroundEffect(dressing.BackGroundEffect);
    panel->setColorStart(dressing.ColorStart);
    panel->setColorEnd(dressing.ColorEnd);
    panel->setTextEffect(dressing.TextEffect);
    panel->setBorderStyle(dressing.BorderStyle);
}

void DressButton(TGradButton *button)
{
    button->setGradColor(clSilver);
    button->setFaceColor(kButtonFaceGrey);
    button->setShadowColor(kButtonShadowGrey);
    button->setFlat(true);
    // The button's own font, not the window's.
    button->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    button->setFontColor(clBlack);
}

// Like the other makers here, it sets no geometry: the control belongs to `parent` and waits for
// PlaceControls.
TGradPan *AddFieldStrip(QWidget *parent, const char *name)
{
    auto *panel = new TGradPan(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFocusPolicy(Qt::NoFocus);
    DressPanel(panel, kFieldStrip);
    return panel;
}

TGradButton *AddButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new TGradButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    DressButton(button);
    return button;
}

QLabel *AddLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    // The text goes in before its format is set; QLabel reads it again as plain text when
    // DressLabel changes the format.
    auto *label = new QLabel(text, parent);
    DressLabel(label, name, font);
    return label;
}

void DressLabel(QLabel *label, const char *name, const QFont &font)
{
    label->setObjectName(QLatin1String(name));
    // The texts shown come from the program and the model, and are never markup.
    label->setTextFormat(Qt::PlainText);
    // Set before PlaceControls runs, since a label without a size of its own is measured in this
    // font.
    label->setFont(font);
    label->setContentsMargins(0, 0, 0, 0);
}

QWidget *AddBevel(QWidget *parent, const char *name)
{
    auto *bevel = new EtchedLine(parent);
    bevel->setObjectName(QLatin1String(name));
    return bevel;
}

void PlaceControls(std::span<const ControlPlacement> placements)
{
    // Each row needs a control, and its parent must be set by now, because the parent decides how
    // the rectangle is read.
    for (const ControlPlacement &p : placements) {
        const QRect &r = p.bounds;
        // The cast gives null for a parent that is no TPanel, and for no parent at all; the
        // rectangle then goes to setGeometry as it stands.
        if (auto *panel = qobject_cast<TPanel *>(p.control->parentWidget()))
            panel->placeChild(p.control, r.x(), r.y(), r.width(), r.height());
        else
            p.control->setGeometry(r);
        // isEmpty() holds when either side is zero or less, so a label given 0 by 16 is fitted to
        // its contents as well, and its height of 16 is dropped. The top-left corner set above
        // stays. Other controls keep an empty rectangle.
        if (r.size().isEmpty() && qobject_cast<QLabel *>(p.control))
            p.control->adjustSize();
    }
}

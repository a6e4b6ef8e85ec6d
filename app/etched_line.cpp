// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// EtchedLine: the top line of a lowered bevel.
#include "app/etched_line.h"

#include "components/tcolor_qt.h"

#include <QPainter>

EtchedLine::EtchedLine(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EtchedLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), 1, ToQColor(clBtnShadow));
    painter.fillRect(0, 1, width(), 1, ToQColor(clBtnHighlight));
}

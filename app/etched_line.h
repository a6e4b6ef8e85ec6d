// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// EtchedLine: the top line of a lowered bevel (Bevel1, Bevel2 of the about window), the
// separator of the secondary windows.
#pragma once

#include <QWidget>

// One row in the button-shadow colour, the next in the button-highlight colour, across the
// widget's width; the rest of its height shows what lies under it. Mouse clicks pass through.
class EtchedLine : public QWidget
{
public:
    explicit EtchedLine(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

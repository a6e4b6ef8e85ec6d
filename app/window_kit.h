// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What Pasmik's windows share: their colours, the dressing of the gradient strips and of the
// buttons, and the placing of a window's controls from its geometry table.
#pragma once

#include "components/grad_panel.h"
#include "model/tcolor.h"

#include <QRect>

#include <span>

class QFont;
class QLabel;
class QString;
class QWidget;
class TGradButton;

// The colours of the windows, by what they are.
constexpr TColor kWindowGrey = 0xDFDFDF;       // the face of the about and markings windows
constexpr TColor kLightBeige = 0xA6CAF0;       // 240, 202, 166: where the beige gradients start
constexpr TColor kTan = 0x63A0E4;              // 228, 160, 99: where they end
constexpr TColor kLeadGrey = 0xA3A3A3;         // where the leads' gradient ends
constexpr TColor kButtonFaceGrey = 0x9D9D9D;   // where the buttons' gradient ends
constexpr TColor kButtonShadowGrey = 0x919191; // the buttons' lower and right bevel

// The look of a gradient panel, property by property as the component names them.
struct PanelDressing
{
    TGradPan::TDirection BackGroundEffect;
    TColor ColorStart;
    TColor ColorEnd;
    TGradPan::TTextEffect TextEffect;
    TPanel::TBorderStyle BorderStyle;
};

// The strips that hold the fields and the band names: beige to tan from the left, a single
// border.
inline constexpr PanelDressing kFieldStrip
    = {TGradPan::bdRight, kLightBeige, kTan, TGradPan::teEmbossed, TPanel::bsSingle};

void DressPanel(TGradPan *panel, const PanelDressing &dressing);

// Every button of every window looks alike: silver to grey, flat, black "MS Sans Serif".
void DressButton(TGradButton *button);

// A gradient panel dressed as a field strip, taking no focus.
TGradPan *AddFieldStrip(QWidget *parent, const char *name);
// A dressed button with its caption.
TGradButton *AddButton(QWidget *parent, const char *name, const QString &caption);
// A one-line label of plain text, without margins.
QLabel *AddLabel(QWidget *parent, const char *name, const QString &text, const QFont &font);
// The same for a label of a class of its own.
void DressLabel(QLabel *label, const char *name, const QFont &font);
// An etched line: the two pixel rows at its top.
QWidget *AddBevel(QWidget *parent, const char *name);

// One row of a window's geometry table: a control and its rectangle in its parent's client
// area (for a child of a panel, inside the panel's border). A label whose rectangle has no
// size stands at its top-left corner and takes the size of its text or picture.
struct ControlPlacement
{
    QWidget *control;
    QRect bounds;
};

void PlaceControls(std::span<const ControlPlacement> placements);

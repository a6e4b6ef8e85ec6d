// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's gradient dressing: BackGroundEffect, ColorStart, ColorEnd, TextEffect and
// BorderStyle of GradPan1..GradPan7. The buttons GradButton1..GradButton4 are dressed as every
// window's are (DressButton) when they are made.
#include "app/main_window.h"
#include "app/window_kit.h"
#include "components/grad_panel.h"

namespace {

// The resistor's body and end caps shade from beige to tan, its leads from silver to grey.
// Values the panels keep from the component (teShadow, bsNone) are written out too, so the
// table reads as the whole dressing.
constexpr PanelDressing kResistor
    = {TGradPan::bdHorzOut, kLightBeige, kTan, TGradPan::teShadow, TPanel::bsNone};
constexpr PanelDressing kLead
    = {TGradPan::bdHorzOut, clSilver, kLeadGrey, TGradPan::teShadow, TPanel::bsNone};

struct PanelRow
{
    TGradPan *TForm1::*panel;
    PanelDressing dressing;
};

const PanelRow kPanelDressing[] = {
    {&TForm1::GradPan1, kResistor},
    {&TForm1::GradPan2,
        {TGradPan::bdHorzOut, kLightBeige, kTan, TGradPan::teEmbossed, TPanel::bsNone}},
    {&TForm1::GradPan3, kResistor},
    {&TForm1::GradPan4, kLead},
    {&TForm1::GradPan5, kLead},
    {&TForm1::GradPan6, kFieldStrip},
    {&TForm1::GradPan7, kFieldStrip},
};

} // namespace

void TForm1::DressWindow()
{
    for (const PanelRow &row : kPanelDressing)
        DressPanel(this->*row.panel, row.dressing);
}

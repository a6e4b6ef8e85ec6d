// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's gradient dressing: BackGroundEffect, ColorStart, ColorEnd, TextEffect and
// BorderStyle of GradPan1..GradPan7, and GradColor, FaceColor, ShadowColor, Flat and the font
// of GradButton1..GradButton4.
#include "app/fonts.h"
#include "app/main_window.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"

namespace {

constexpr TColor kLightBeige = 0xA6CAF0; // 240, 202, 166
constexpr TColor kTan = 0x63A0E4;        // 228, 160, 99
constexpr TColor kLeadGrey = 0xA3A3A3;
constexpr TColor kButtonFaceGrey = 0x9D9D9D;
constexpr TColor kButtonShadowGrey = 0x919191;

struct PanelDressing
{
    TGradPan *TForm1::*panel;
    TGradPan::TDirection BackGroundEffect;
    TColor ColorStart;
    TColor ColorEnd;
    TGradPan::TTextEffect TextEffect;
    TPanel::TBorderStyle BorderStyle;
};

// Values the panels keep from the component (teShadow, bsNone) are written out too, so
// the table reads as the whole dressing.
const PanelDressing kPanelDressing[] = {
    {&TForm1::GradPan1, TGradPan::bdHorzOut, kLightBeige, kTan, TGradPan::teShadow, TPanel::bsNone},
    {&TForm1::GradPan2, TGradPan::bdHorzOut, kLightBeige, kTan, TGradPan::teEmbossed,
        TPanel::bsNone},
    {&TForm1::GradPan3, TGradPan::bdHorzOut, kLightBeige, kTan, TGradPan::teShadow, TPanel::bsNone},
    {&TForm1::GradPan4, TGradPan::bdHorzOut, clSilver, kLeadGrey, TGradPan::teShadow,
        TPanel::bsNone},
    {&TForm1::GradPan5, TGradPan::bdHorzOut, clSilver, kLeadGrey, TGradPan::teShadow,
        TPanel::bsNone},
    {&TForm1::GradPan6, TGradPan::bdRight, kLightBeige, kTan, TGradPan::teEmbossed,
        TPanel::bsSingle},
    {&TForm1::GradPan7, TGradPan::bdRight, kLightBeige, kTan, TGradPan::teEmbossed,
        TPanel::bsSingle},
};

// The four buttons share every look property.
constexpr TColor kButtonGradColor = clSilver;
constexpr TColor kButtonFaceColor = kButtonFaceGrey;
constexpr TColor kButtonShadowColor = kButtonShadowGrey;
constexpr bool kButtonFlat = true;
constexpr TColor kButtonFontColor = clBlack;
constexpr int kButtonFontHeight = 11;

} // namespace

void TForm1::DressWindow()
{
    for (const PanelDressing &d : kPanelDressing) {
        TGradPan *panel = this->*d.panel;
        panel->setBackGroundEffect(d.BackGroundEffect);
        panel->setColorStart(d.ColorStart);
        panel->setColorEnd(d.ColorEnd);
        panel->setTextEffect(d.TextEffect);
        panel->setBorderStyle(d.BorderStyle);
    }
    for (TGradButton *button : {GradButton1, GradButton2, GradButton3, GradButton4}) {
        button->setGradColor(kButtonGradColor);
        button->setFaceColor(kButtonFaceColor);
        button->setShadowColor(kButtonShadowColor);
        button->setFlat(kButtonFlat);
        // The button's own font, not the window's.
        button->setFont(DesignFont(QStringLiteral("MS Sans Serif"), kButtonFontHeight));
        button->setFontColor(kButtonFontColor);
    }
}

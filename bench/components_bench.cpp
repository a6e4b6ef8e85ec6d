// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the painted components: a full paint of the main window's body panel
// (TGradPan, bdHorzOut) and of its buttons (TGradButton, raised and pressed) into a QImage,
// each beside the floor of one QImage::fill of the same size.
#include "components/grad_button.h"
#include "components/grad_panel.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

constexpr QSize kPanelSize(237, 115);
constexpr QSize kButtonSize(121, 30);

QImage target(QSize size)
{
    return QImage(size, QImage::Format_ARGB32_Premultiplied);
}

void BM_PanelPaint_237x115_HorzOut(benchmark::State &state)
{
    TGradPan panel;
    panel.resize(kPanelSize);
    panel.setBackGroundEffect(TGradPan::bdHorzOut);
    panel.setColorStart(0xA6CAF0);
    panel.setColorEnd(0x63A0E4);
    QImage image = target(kPanelSize);
    for (auto _ : state) {
        panel.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PanelPaint_237x115_HorzOut);

void BM_Fill_237x115(benchmark::State &state)
{
    QImage image = target(kPanelSize);
    for (auto _ : state) {
        image.fill(0xFFE4A063u);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Fill_237x115);

void buttonPaint(benchmark::State &state, bool down)
{
    TGradButton button;
    button.resize(kButtonSize);
    button.setGradColor(0xC0C0C0);
    button.setFaceColor(0x9D9D9D);
    button.setShadowColor(0x919191);
    button.setFontColor(clBlack);
    button.setText(QStringLiteral("Kolor -> Oporność"));
    button.setDown(down);
    QImage image = target(kButtonSize);
    button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags()); // sizes the face once
    for (auto _ : state) {
        button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ButtonPaint_121x30_Raised(benchmark::State &state)
{
    buttonPaint(state, false);
}
BENCHMARK(BM_ButtonPaint_121x30_Raised);

void BM_ButtonPaint_121x30_Pressed(benchmark::State &state)
{
    buttonPaint(state, true);
}
BENCHMARK(BM_ButtonPaint_121x30_Pressed);

void BM_Fill_121x30(benchmark::State &state)
{
    QImage image = target(kButtonSize);
    for (auto _ : state) {
        image.fill(0xFFC0C0C0u);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Fill_121x30);

} // namespace

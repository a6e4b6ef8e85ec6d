// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the main window TForm1: one full repaint into an image beside one fill of the
// same image, and start-up up to the first painted frame beside a bare Qt window.
#include "app/main_window.h"
#include "bench/bare_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

// Notes the first paint event a window receives.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Shows the window and runs the event loop until it has painted; false if it never does.
bool showUntilPainted(QWidget *window)
{
    PaintWatch watch;
    window->installEventFilter(&watch);
    window->show();
    for (int round = 0; round < 100000 && !watch.painted; ++round)
        QCoreApplication::processEvents();
    window->removeEventFilter(&watch);
    return watch.painted;
}

template<typename MakeWindow> void runStartUp(benchmark::State &state, MakeWindow make)
{
    for (auto _ : state) {
        auto window = make();
        if (!showUntilPainted(window.get())) {
            state.SkipWithError("the window never painted");
            return;
        }
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_Form1StartUp(benchmark::State &state)
{
    runStartUp(state, [] { return std::make_unique<TForm1>(); });
}
BENCHMARK(BM_Form1StartUp)->Unit(benchmark::kMicrosecond);

void BM_BareWindowStartUp(benchmark::State &state)
{
    runStartUp(state, makeBareWindow);
}
BENCHMARK(BM_BareWindowStartUp)->Unit(benchmark::kMicrosecond);

// The construction alone, without showing: how the start-up splits into building and painting.
template<typename MakeWindow> void runConstruction(benchmark::State &state, MakeWindow make)
{
    for (auto _ : state) {
        auto window = make();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_Form1Construction(benchmark::State &state)
{
    runConstruction(state, [] { return std::make_unique<TForm1>(); });
}
BENCHMARK(BM_Form1Construction)->Unit(benchmark::kMicrosecond);

void BM_BareWindowConstruction(benchmark::State &state)
{
    runConstruction(state, makeBareWindow);
}
BENCHMARK(BM_BareWindowConstruction)->Unit(benchmark::kMicrosecond);

void BM_Form1Repaint(benchmark::State &state)
{
    TForm1 form;
    QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Form1Repaint)->Unit(benchmark::kMicrosecond);

void BM_ImageFill(benchmark::State &state)
{
    QImage image(QSize(548, 320), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::black);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ImageFill)->Unit(benchmark::kMicrosecond);

} // namespace

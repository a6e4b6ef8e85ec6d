// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the main window TForm1: one full repaint into an image beside one fill of the
// same image, a switch of the band count with the full repaint after it, start-up up to
// the first painted frame beside a bare Qt window, and the markings window opened the first
// time and again, and the finder window's list while a value is typed.
#include "app/finder/finder_window.h"
#include "app/main_window.h"
#include "app/markings/markings_window.h"
#include "bench/bare_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QString>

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

// Runs `show` and the event loop until `window` has painted; false if it never does.
template<typename Show> bool showUntilPainted(QWidget *window, Show show)
{
    PaintWatch watch;
    window->installEventFilter(&watch);
    show();
    for (int round = 0; round < 100000 && !watch.painted; ++round)
        QCoreApplication::processEvents();
    window->removeEventFilter(&watch);
    return watch.painted;
}

bool showUntilPainted(QWidget *window)
{
    return showUntilPainted(window, [window] { window->show(); });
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

// A switch between counts the window has shown before, so every band exists, then the whole
// window painted as the screen would need it; against BM_Form1Repaint, the paint alone.
void BM_Form1SwitchAndPaint(benchmark::State &state)
{
    const int from = int(state.range(0));
    const int to = int(state.range(1));
    TForm1 form;
    if (!showUntilPainted(&form)) {
        state.SkipWithError("the window never painted");
        return;
    }
    form.setBandCount(6);
    form.setBandCount(from);
    QCoreApplication::processEvents();
    QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form.setBandCount(to);
        form.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        form.setBandCount(from);
        QCoreApplication::processEvents(); // the updates the switches posted
        state.ResumeTiming();
    }
    if (form.bandCount() != from)
        state.SkipWithError("the count did not switch");
    state.SetLabel(QStringLiteral("%1 -> %2").arg(from).arg(to).toStdString());
}
BENCHMARK(BM_Form1SwitchAndPaint)
    ->Args({4, 5})
    ->Args({5, 6})
    ->Args({6, 4})
    ->Unit(benchmark::kMicrosecond);

// The first switch to six bands in a window just shown: the third digit and the coefficient
// are made then (panels, names, menus, the box Twr), then the whole window is painted.
void BM_Form1FirstSwitchToSixAndPaint(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>();
        if (!showUntilPainted(form.get())) {
            state.SkipWithError("the window never painted");
            return;
        }
        QImage image(form->size(), QImage::Format_ARGB32_Premultiplied);
        state.ResumeTiming();
        form->setBandCount(6);
        form->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        if (!form->Twr) {
            state.SkipWithError("six bands were not made");
            return;
        }
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Form1FirstSwitchToSixAndPaint)->Unit(benchmark::kMicrosecond);

// The markings window's first opening from a shown main window: it is made then (its panels,
// fields, buttons and fonts), shown and painted.
void BM_MarkingsWindowFirstOpen(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>();
        if (!showUntilPainted(form.get())) {
            state.SkipWithError("the window never painted");
            return;
        }
        state.ResumeTiming();
        // The window does not exist yet, so the paint is watched on every new top-level window.
        PaintWatch watch;
        qApp->installEventFilter(&watch);
        form->showMarkingsWindow();
        for (int round = 0; round < 100000 && !watch.painted; ++round)
            QCoreApplication::processEvents();
        qApp->removeEventFilter(&watch);
        state.PauseTiming();
        if (!form->markingsWindow() || !form->markingsWindow()->isVisible()) {
            state.SkipWithError("the markings window did not open");
            return;
        }
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MarkingsWindowFirstOpen)->Unit(benchmark::kMicrosecond);

// Opening it again, as Alt+S does once it has been used: shown with what it showed and painted.
void BM_MarkingsWindowReopen(benchmark::State &state)
{
    TForm1 form;
    if (!showUntilPainted(&form)) {
        state.SkipWithError("the window never painted");
        return;
    }
    form.showMarkingsWindow();
    MarkingsWindow *markings = form.markingsWindow();
    markings->findChild<QLineEdit *>(QStringLiteral("Kod"))->setText(QStringLiteral("47R"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        markings->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!showUntilPainted(markings, [&form] { form.showMarkingsWindow(); })) {
            state.SkipWithError("the markings window never painted");
            return;
        }
    }
}
BENCHMARK(BM_MarkingsWindowReopen)->Unit(benchmark::kMicrosecond);

// Its whole paint alone, the floor of any showing.
void BM_MarkingsWindowRepaint(benchmark::State &state)
{
    TForm1 form;
    form.showMarkingsWindow();
    MarkingsWindow *markings = form.markingsWindow();
    markings->findChild<QLineEdit *>(QStringLiteral("Kod"))->setText(QStringLiteral("47R"));
    QImage image(markings->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        markings->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_MarkingsWindowRepaint)->Unit(benchmark::kMicrosecond);

// The finder window while a value is typed into Wartość with E192 chosen: each keystroke's
// search, the list's new rows and the window's whole paint, one keystroke per iteration,
// from an empty field to "1234,567" and back.
void BM_FinderTypingE192(benchmark::State &state)
{
    TForm1 form;
    form.setDecimalSeparator(U',');
    form.Tol->setEditText(QStringLiteral("+- 0,5% D"));
    form.showFinderWindow();
    FinderWindow *finder = form.finderWindow();
    auto *value = finder->findChild<QLineEdit *>(QStringLiteral("Wartosc"));
    QImage image(finder->size(), QImage::Format_ARGB32_Premultiplied);
    const QString typed = QStringLiteral("1234,567");
    qsizetype length = 0;
    for (auto _ : state) {
        length = length == typed.size() ? 1 : length + 1;
        value->setText(typed.left(length));
        finder->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FinderTypingE192)->Unit(benchmark::kMicrosecond);

// Its paint alone with a full list of three-part rows, the floor of each keystroke.
void BM_FinderRepaint(benchmark::State &state)
{
    TForm1 form;
    form.setDecimalSeparator(U',');
    form.Tol->setEditText(QStringLiteral("+- 0,5% D"));
    form.showFinderWindow();
    FinderWindow *finder = form.finderWindow();
    finder->findChild<QLineEdit *>(QStringLiteral("Wartosc"))->setText(QStringLiteral("1234,567"));
    QImage image(finder->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        finder->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FinderRepaint)->Unit(benchmark::kMicrosecond);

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

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// pasmik-bench: the benchmark runner. With the windows built, it creates the Qt
// application first (offscreen when there is no display) so painting can be measured.
#include <benchmark/benchmark.h>

#ifdef PASMIK_BENCH_GUI
#include <QApplication>
#include <cstdlib>
#endif

int main(int argc, char **argv)
{
#ifdef PASMIK_BENCH_GUI
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

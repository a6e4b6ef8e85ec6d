// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the model: FormatNumber, ParseNumber and a whole resistance-to-colour
// conversion, each beside the C library's nearest equivalent on the same inputs.
#include "model/conversions.h"
#include "model/memory_view.h"
#include "model/number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::array<Extended, 8> kValues = {
    0.47L,
    4700.0L,
    0.000047L,
    123456789012345678.0L,
    990000000.0L,
    0.0047L,
    1e15L,
    -4700.0L,
};

constexpr std::array<const char *, 8> kTexts = {
    "4700",
    "0.47",
    "4.7E3",
    " 47 ",
    "990000000",
    "1E-5",
    "123456.789",
    "0.0001",
};

void BM_FormatNumber(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(kValues[i++ % kValues.size()], U'.'));
    }
}
BENCHMARK(BM_FormatNumber);

void BM_snprintf_Lg(benchmark::State &state)
{
    std::size_t i = 0;
    char text[64];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.15Lg", kValues[i++ % kValues.size()]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_snprintf_Lg);

void BM_ParseNumber(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseNumber(kTexts[i++ % kTexts.size()], U'.'));
    }
}
BENCHMARK(BM_ParseNumber);

void BM_strtold(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtold(kTexts[i++ % kTexts.size()], nullptr));
    }
}
BENCHMARK(BM_strtold);

// "Oporność -> Kolor": parse, narrow, format twice, four band changes on an in-memory view.
void BM_ResistanceToColour(benchmark::State &state)
{
    BandState bands;
    MemoryView view;
    FormCreate(bands, view);
    view.tol = "+- 0,25% C";
    std::size_t i = 0;
    for (auto _ : state) {
        view.opor = kTexts[i++ % 5]; // the texts that four bands can show
        GradButton2Click(bands, view, U'.');
        benchmark::DoNotOptimize(view.k);
    }
}
BENCHMARK(BM_ResistanceToColour);

// The same work done with the C library: one strtold and two "%.15Lg" texts.
void BM_strtold_snprintf_conversion(benchmark::State &state)
{
    std::size_t i = 0;
    char digits[64];
    char kilo[64];
    for (auto _ : state) {
        const long double r = std::strtold(kTexts[i++ % 5], nullptr);
        std::snprintf(digits, sizeof digits, "%.15Lg", static_cast<long double>(double(r * 100)));
        std::snprintf(kilo, sizeof kilo, "%.15Lg k", r / 1000);
        benchmark::DoNotOptimize(digits);
        benchmark::DoNotOptimize(kilo);
    }
}
BENCHMARK(BM_strtold_snprintf_conversion);

} // namespace

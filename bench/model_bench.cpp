// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the model: FormatNumber, ParseNumber, a whole resistance-to-colour conversion,
// the nearest standard value, reading a marking and writing the four markings, each beside the
// C library's nearest equivalent on the same inputs; the finder beside the plainest search of
// two parts.
#include "model/conversions.h"
#include "model/finder.h"
#include "model/markings.h"
#include "model/memory_view.h"
#include "model/number_text.h"
#include "model/standard_values.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// Texts and series for the nearest value: everyday values, a value on a boundary, an
// exponent and a long fraction, over four series.
constexpr std::array<const char *, 8> kNearestTexts = {
    "4800",
    "164.5",
    "9600",
    "0.0481",
    "1.05",
    "4.89591666595746",
    "1E-5",
    "123456.789",
};
constexpr std::array<ESeries, 8> kNearestSeries = {
    ESeries::E24,
    ESeries::E12,
    ESeries::E24,
    ESeries::E24,
    ESeries::E96,
    ESeries::E24,
    ESeries::E192,
    ESeries::E48,
};

// "Najbliższa wartość": parse, 15 digits, a search of the series, one exact comparison, format.
void BM_NearestValueText(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t row = i++ % kNearestTexts.size();
        benchmark::DoNotOptimize(NearestValueText(kNearestTexts[row], kNearestSeries[row], U'.'));
    }
}
BENCHMARK(BM_NearestValueText);

// The same done with the C library in floating point: strtold, the decade from log10, a
// binary search of the series, the nearer neighbour by logarithms, one "%.15Lg" text.
void BM_strtold_log10_snprintf_nearest(benchmark::State &state)
{
    std::array<std::vector<long double>, kNearestSeries.size()> decades;
    for (std::size_t row = 0; row < kNearestSeries.size(); ++row) {
        for (const std::uint16_t value : SeriesValues(kNearestSeries[row]))
            decades[row].push_back(value / 100.0L);
        decades[row].push_back(10.0L);
    }
    std::size_t i = 0;
    char text[64];
    for (auto _ : state) {
        const std::size_t row = i++ % kNearestTexts.size();
        const long double r = std::strtold(kNearestTexts[row], nullptr);
        const long double scale = std::pow(10.0L, std::floor(std::log10(r)));
        const std::vector<long double> &decade = decades[row];
        const auto above = std::upper_bound(decade.begin(), decade.end(), r / scale);
        const long double a = *(above - 1), b = *above;
        const long double nearest
            = std::log(r / scale) - std::log(a) >= std::log(b) - std::log(r / scale) ? b : a;
        std::snprintf(text, sizeof text, "%.15Lg", nearest * scale);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_strtold_log10_snprintf_nearest);

// Codes as printed on parts: RKM with and without a tolerance letter, a code with two
// readings, EIA-96, three and four digits, a zero link and one without a reading.
constexpr std::array<const char *, 8> kCodes = {
    "4K7",
    "R47J",
    "47R",
    "01C",
    "472",
    "4992",
    "0",
    "4K7X",
};

// "kod": every reading of a code.
void BM_ReadMarking(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadMarking(kCodes[i++ % kCodes.size()]));
    }
}
BENCHMARK(BM_ReadMarking);

// The C library reading the same codes as far as it can: the leading number.
void BM_strtold_codes(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtold(kCodes[i++ % kCodes.size()], nullptr));
    }
}
BENCHMARK(BM_strtold_codes);

// Values with every marking, with some, and with none (too many digits, negative).
constexpr std::array<Extended, 8> kMarkedValues = {
    4700.0L,
    4750.0L,
    49.9L,
    0.47L,
    1.0L,
    990000000.0L,
    123456.789L,
    -47.0L,
};

// "oznaczenia": the four markings of a value, with a tolerance letter.
void BM_MarkingsOf(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MarkingsOf(kMarkedValues[i++ % kMarkedValues.size()], "+- 5% J"));
    }
}
BENCHMARK(BM_MarkingsOf);

// The C library writing the same values once, as "%.15Lg".
void BM_snprintf_Lg_marked_values(benchmark::State &state)
{
    std::size_t i = 0;
    char text[64];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.15Lg", kMarkedValues[i++ % kMarkedValues.size()]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_snprintf_Lg_marked_values);

} // namespace

// Values no part has, across the decades: a divider, a gain, a current limit, the
// three-part case of the command line and the edges of the range.
constexpr std::array<const char *, 6> kFinderTexts = {
    "5000",
    "1370",
    "2.5",
    "1234.567",
    "0.1",
    "99999999",
};

// The finder for one value, up to one, two and three parts, for every series; each query
// searches afresh, with nothing kept from the one before.
void BM_FindCombinations(benchmark::State &state)
{
    const auto series = static_cast<ESeries>(state.range(0));
    const auto parts = static_cast<int>(state.range(1));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            FindCombinations(kFinderTexts[i++ % kFinderTexts.size()], series, U'.', parts));
    }
    state.SetLabel(std::string(SeriesName(series)) + ", " + std::to_string(parts) + " parts");
}
BENCHMARK(BM_FindCombinations)
    ->ArgsProduct({benchmark::CreateDenseRange(static_cast<int>(ESeries::E3),
                       static_cast<int>(ESeries::E192), 1),
        {1, 2, 3}})
    ->Unit(benchmark::kMicrosecond);

// The baseline: the plainest search of two parts, every pair in series and in parallel in
// doubles, keeping only the closest, on the same values and parts.
void BM_EveryPairInDoubles(benchmark::State &state)
{
    const auto series = static_cast<ESeries>(state.range(0));
    std::vector<double> parts;
    for (const std::uint32_t part : FinderParts(series))
        parts.push_back(part / 100.0);
    std::size_t i = 0;
    for (auto _ : state) {
        const double target = std::strtod(kFinderTexts[i++ % kFinderTexts.size()], nullptr);
        double best = INFINITY;
        for (std::size_t a = 0; a < parts.size(); ++a) {
            for (std::size_t b = a; b < parts.size(); ++b) {
                const double sum = parts[a] + parts[b];
                const double parallel = parts[a] * parts[b] / sum;
                best = std::min({best, std::fabs(sum - target), std::fabs(parallel - target)});
            }
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetLabel(std::string(SeriesName(series)) + ", 2 parts");
}
BENCHMARK(BM_EveryPairInDoubles)
    ->Arg(static_cast<int>(ESeries::E24))
    ->Arg(static_cast<int>(ESeries::E192))
    ->Unit(benchmark::kMicrosecond);

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: FindCombinations on any value text and series. It throws ConversionError or
// lists, count by count, at most three combinations each, closer and closer, each count only
// when the one before had no exact combination; every value is the value of its formula.
#include "fuzz/formula_value.h"
#include "model/conversion_error.h"
#include "model/finder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The size of a deviation as its text gives it back.
long double deviationSize(const FoundCombination &found)
{
    std::string text = DeviationText(found.deviation, U'.');
    text.pop_back(); // '%'
    return std::fabs(ParseNumber(text, U'.'));
}

} // namespace

// Input: byte 0 the series (modulo their number), byte 1 the separator (',' a comma, else a
// point), then the text typed in Opor.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2 || size > 64)
        return 0;
    const ESeries series = kAllSeries[data[0] % kAllSeries.size()];
    const DecimalSeparator separator = data[1] == ',' ? U',' : U'.';
    const std::string_view text(reinterpret_cast<const char *>(data + 2), size - 2);
    std::vector<FoundCombination> found;
    try {
        found = FindCombinations(text, series, separator);
    } catch (const ConversionError &) {
        return 0;
    }
    check(!found.empty());
    int lastCount = 0, linesOfCount = 0;
    long double lastSize = 0.0L;
    bool lastCountExact = false;
    for (const FoundCombination &line : found) {
        const int count = line.combination.partCount();
        check(count >= lastCount && count <= 3);
        if (count != lastCount) {
            check(!lastCountExact); // nothing after an exact combination of fewer parts
            linesOfCount = 0;
        } else {
            check(deviationSize(line) >= lastSize);
        }
        check(++linesOfCount <= 3);
        if (linesOfCount == 1)
            lastCountExact = line.deviation.digits == 0;
        lastSize = deviationSize(line);
        lastCount = count;

        const std::optional<formula::Reading> formula = FormulaValue(FormulaText(line.combination));
        check(formula && formula->parts == count);
        // Equal to the 15 digits shown, within the rounding to them.
        check(std::fabs(formula->ohms - line.ohms) <= formula->ohms * 1e-14L);
    }
    return 0;
}

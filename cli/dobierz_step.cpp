// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The step dobierz: its series word, and the combinations of standard parts nearest the value
// in the resistance field, one line "dobor=" each.
#include "cli/step_parser.h"
#include "cli/steps.h"

#include "model/finder.h"
#include "model/standard_values.h"

// The word after "dobierz" is its series only when it names one: anything else is the next
// step, or the usage error that an unknown step gives.
DobierzStep readDobierz(Arguments &args, const std::string &)
{
    if (!args.atEnd()) {
        if (const std::optional<ESeries> series = SeriesFromName(args.peek())) {
            args.take();
            return {series};
        }
    }
    return {};
}

std::string StepRunner::operator()(const DobierzStep &step)
{
    const ESeries series = step.series.value_or(SeriesForTolerance(view.tol));
    std::string lines;
    for (const FoundCombination &found : FindCombinations(view.opor, series, separator)) {
        lines += "dobor=" + std::to_string(found.combination.partCount()) + ";"
            + FormulaText(found.combination) + ";" + FormatNumber(found.ohms, separator) + ";"
            + DeviationText(found.deviation, separator) + "\n";
    }
    return lines;
}

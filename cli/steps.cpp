// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// StepRunner: the steps paski, kolor, opor, tol, twr, szereg, to-ohms, to-colours, kod, uzyj and
// oznaczenia (dobierz has a file of its own).
#include "cli/steps.h"

#include "model/conversion_error.h"
#include "model/conversions.h"
#include "model/standard_values.h"

std::string StepRunner::operator()(const KolorStep &step)
{
    // A position beyond the bands shown has no menu, like a band outside 1..4 before.
    if (const BandNumber band = BandAt(state.BandCount, step.position))
        Kolor(state, view, band, step.code);
    return {};
}

std::string StepRunner::operator()(const PaskiStep &step)
{
    SetBandCount(state, step.count);
    return {};
}

std::string StepRunner::operator()(const OporStep &step)
{
    view.opor = step.text;
    return {};
}

std::string StepRunner::operator()(const TolStep &step)
{
    view.tol = step.text;
    return {};
}

std::string StepRunner::operator()(const TwrStep &step)
{
    view.twr = step.text;
    return {};
}

std::string StepRunner::operator()(const SzeregStep &step)
{
    const ESeries series = step.series.value_or(SeriesForTolerance(view.tol));
    view.opor = NearestValueText(view.opor, series, separator);
    return {};
}

std::string StepRunner::operator()(const ToOhmsStep &)
{
    GradButton3Click(state, view, separator);
    return {};
}

std::string StepRunner::operator()(const ToColoursStep &)
{
    GradButton2Click(state, view, separator);
    return {};
}

std::string StepRunner::operator()(const KodStep &step)
{
    // Remembered even without a reading, so that "uzyj" names this code in its error.
    lastKod = {step.text, ReadMarking(step.text)};
    if (lastKod.readings.empty())
        throw ConversionError(UnknownMarkingMessage(step.text));
    std::string lines;
    for (const MarkingReading &reading : lastKod.readings) {
        lines += "odczyt=" + FormatNumber(reading.ohms, separator) + ";" + reading.tolerance + ";"
            + std::string(MarkingKindName(reading.kind)) + "\n";
    }
    return lines;
}

std::string StepRunner::operator()(const UzyjStep &step)
{
    const auto index = static_cast<std::size_t>(step.reading) - 1;
    if (index >= lastKod.readings.size()) {
        throw ConversionError(
            "Kod '" + lastKod.text + "' nie ma odczytu " + std::to_string(step.reading) + ".");
    }
    const ReadingTexts texts = TextsOfReading(lastKod.readings[index], separator);
    view.opor = texts.opor;
    if (!texts.tol.empty())
        view.tol = texts.tol;
    return {};
}

std::string StepRunner::operator()(const OznaczeniaStep &)
{
    const Markings markings = MarkingsOfFields(view.opor, view.tol, separator).markings;
    std::string lines;
    for (const MarkingField &field : kMarkingFields)
        lines += std::string(field.key) + "=" + markings.*field.text + "\n";
    return lines;
}

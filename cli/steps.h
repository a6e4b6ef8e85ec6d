// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// StepRunner: each step of pasmik-cli as the user does it in the main window, on the model and
// an in-memory window.
#pragma once

#include "cli/step_parser.h"
#include "model/colour_code.h"
#include "model/markings.h"
#include "model/memory_view.h"

#include <string>
#include <vector>

// The last code read, for "uzyj"; empty before any.
struct LastKod
{
    std::string text;
    std::vector<MarkingReading> readings;
};

// One step, as the window would do it. Returns the lines the step prints where it runs; throws
// ConversionError where the window would show its error box.
struct StepRunner
{
    BandState &state;
    MemoryView &view;
    LastKod &lastKod;
    DecimalSeparator separator;

    std::string operator()(const KolorStep &step);
    std::string operator()(const PaskiStep &step);
    std::string operator()(const OporStep &step);
    std::string operator()(const TolStep &step);
    std::string operator()(const TwrStep &step);
    std::string operator()(const SzeregStep &step);
    std::string operator()(const ToOhmsStep &step);
    std::string operator()(const ToColoursStep &step);
    std::string operator()(const KodStep &step);
    std::string operator()(const UzyjStep &step);
    std::string operator()(const OznaczeniaStep &step);
    std::string operator()(const DobierzStep &step);
};

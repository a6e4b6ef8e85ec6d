// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The output contract of pasmik-cli: the lines after the last step, and the error line.
#pragma once

#include "model/band_counts.h"
#include "model/colour_code.h"
#include "model/memory_view.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

// How many lines a count prints after its band lines, and the name each is printed under.
std::size_t stateLineCount(const BandCountInfo &info);
std::string_view stateLineName(StateLine line);

// p1.. and c1.. of the bands shown from the left, then the count's state lines.
void printState(std::ostream &out, const BandState &state, const MemoryView &view);

// "error=" and the text of the error box, where a step failed.
std::string errorLine(const std::string &message);

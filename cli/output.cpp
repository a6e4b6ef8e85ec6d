// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// printState: the lines pasmik-cli ends with, the band colours and names and the state lines
// of the count, in the contract's order, and the line of a step's error.
#include "cli/output.h"

#include "model/conversion_error.h"
#include "model/number_text.h"

#include <cinttypes>
#include <cstdio>
#include <iterator>
#include <ostream>

namespace {

std::string hexColour(TColor colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06" PRIX32, colour);
    return text;
}

// The lines after the band lines, one row per StateLine in its order: the name printed and
// the value. kBandCounts says which a count prints, and in which order.
struct StateLineRow
{
    StateLine line;
    std::string_view name;
    std::string (*value)(const BandState &state, const MemoryView &view);
};

constexpr StateLineRow kStateLines[] = {
    {StateLine::None, "", nullptr},
    {StateLine::FirstDigit, "FirstDigit",
        [](const BandState &state, const MemoryView &) {
            return std::to_string(state.FirstDigit);
        }},
    {StateLine::SecondDigit, "SecondDigit",
        [](const BandState &state, const MemoryView &) {
            return std::to_string(state.SecondDigit);
        }},
    {StateLine::ThirdDigit, "ThirdDigit",
        [](const BandState &state, const MemoryView &) {
            return std::to_string(state.ThirdDigit);
        }},
    {StateLine::Multiplier, "Multiplier",
        [](const BandState &state, const MemoryView &) {
            return FormatNumber(state.Multiplier, U'.');
        }},
    {StateLine::ToleranceText, "ToleranceText",
        [](const BandState &state, const MemoryView &) { return state.ToleranceText; }},
    {StateLine::CoefficientText, "CoefficientText",
        [](const BandState &state, const MemoryView &) { return state.CoefficientText; }},
    {StateLine::Opor, "Opor", [](const BandState &, const MemoryView &view) { return view.opor; }},
    {StateLine::Tol, "Tol", [](const BandState &, const MemoryView &view) { return view.tol; }},
    {StateLine::Twr, "Twr", [](const BandState &, const MemoryView &view) { return view.twr; }},
    {StateLine::k, "k", [](const BandState &, const MemoryView &view) { return view.k; }},
};

// Every line has its row, at the index of its value, so a line is never left unprinted.
constexpr bool stateLinesInOrder()
{
    for (std::size_t i = 0; i < std::size(kStateLines); ++i) {
        if (kStateLines[i].line != static_cast<StateLine>(i))
            return false;
    }
    return std::size(kStateLines) == static_cast<std::size_t>(StateLine::k) + 1;
}
static_assert(stateLinesInOrder(), "kStateLines has one row per StateLine, in its order");

const StateLineRow &rowOf(StateLine line)
{
    return kStateLines[static_cast<std::size_t>(line)];
}

} // namespace

std::size_t stateLineCount(const BandCountInfo &info)
{
    std::size_t n = 0;
    while (n < info.stateLines.size() && info.stateLines[n] != StateLine::None)
        ++n;
    return n;
}

std::string_view stateLineName(StateLine line)
{
    return rowOf(line).name;
}

void printState(std::ostream &out, const BandState &state, const MemoryView &view)
{
    const int count = state.BandCount;
    for (int position = 1; position <= count; ++position)
        out << 'p' << position << '=' << hexColour(view.panel(BandAt(count, position))) << '\n';
    for (int position = 1; position <= count; ++position)
        out << 'c' << position << '=' << view.caption(BandAt(count, position)) << '\n';
    const BandCountInfo *info = FindBandCount(count);
    for (std::size_t i = 0; info && i < stateLineCount(*info); ++i) {
        const StateLineRow &row = rowOf(info->stateLines[i]);
        out << row.name << '=' << row.value(state, view) << '\n';
    }
}

std::string errorLine(const std::string &message)
{
    return "error=" + ErrorBoxText(message) + "\n";
}

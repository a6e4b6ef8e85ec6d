// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: ParseNumber and the whole "Oporność -> Kolor" step on any typed text.
// Every input must end in a success or in one of the three errors with nothing changed.
#include "model/conversion_error.h"
#include "model/conversions.h"
#include "model/memory_view.h"
#include "model/number_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameState(const BandState &a, const BandState &b)
{
    return a.FirstDigit == b.FirstDigit && a.SecondDigit == b.SecondDigit
        && a.Multiplier == b.Multiplier && a.ToleranceText == b.ToleranceText;
}

} // namespace

// Input: one byte choosing the separator, then the resistance text, then optionally a
// newline and the tolerance box's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const DecimalSeparator separator = (data[0] & 1) ? U',' : U'.';
    const std::string_view input(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t split = input.find('\n');
    const std::string opor(input.substr(0, split));
    const std::string tol(split == std::string_view::npos ? "" : input.substr(split + 1));

    try {
        const Extended value = ParseNumber(opor, separator);
        const std::string text = FormatNumber(value, separator);
        check(!text.empty());
        ParseNumber(text, separator); // every number text reads back
    } catch (const ConversionError &) { }

    BandState state;
    MemoryView view;
    FormCreate(state, view);
    Kolor(state, view, 3, 6);
    view.opor = opor;
    view.tol = tol;
    const BandState before = state;
    const MemoryView viewBefore = view;
    try {
        GradButton2Click(state, view, separator);
        check(view.k.size() > 2 && view.k.ends_with(" k"));
        check(state.FirstDigit >= 0 && state.FirstDigit <= 9);
        check(state.SecondDigit >= 0 && state.SecondDigit <= 9);
        check(view.opor == opor && view.tol == tol);
    } catch (const ConversionError &e) {
        const std::string &message = e.message();
        check(message == "'" + opor + "' is not a valid floating point value"
            || message == "Floating point overflow"
            || message == OutOfRangeMessage(opor, separator));
        check(sameState(state, before) && view == viewBefore);
    }
    return 0;
}

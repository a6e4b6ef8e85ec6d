// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: ReadMarking on any bytes, and the markings of a value read back. Every reading
// is a finite value of zero or more with a known tolerance, in kind order, from a code of ASCII
// digits and letters; wherever MarkingsOf writes a marking, ReadMarking reads it back to the
// value the field shows, and ParseResistance reads the RKM marking to the same value.
#include "model/colour_code.h"
#include "model/conversion_error.h"
#include "model/markings.h"
#include "model/number_text.h"
#include "model/rkm_code.h"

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

bool isToleranceText(const std::string &text)
{
    if (text.empty() || text == kTwentyPercentText)
        return true;
    for (const char *item : kToleranceItems) {
        if (text == item)
            return true;
    }
    return false;
}

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void checkReadings(std::string_view code)
{
    const std::vector<MarkingReading> readings = ReadMarking(code);
    const std::size_t first = code.find_first_not_of(' ');
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const MarkingReading &reading = readings[i];
        check(std::isfinite(reading.ohms) && reading.ohms >= 0.0L);
        check(isToleranceText(reading.tolerance));
        if (i > 0)
            check(readings[i - 1].kind < reading.kind);
        // Only ASCII digits and letters between the blanks count.
        const std::string_view trimmed = code.substr(first, code.find_last_not_of(' ') - first + 1);
        for (const char c : trimmed)
            check(isAsciiAlnum(c));
    }
    check(readings.size() <= kMaxReadings);

    // The RKM reading of the field is the RKM reading of a code without a tolerance letter.
    const std::optional<RkmCode> bare = ReadRkmCode(code, false);
    if (bare) {
        check(!readings.empty() && readings.front().kind == MarkingKind::Rkm);
        check(readings.front().ohms == bare->ohms && readings.front().tolerance.empty());
        check(ParseResistance(code, U',') == bare->ohms);
    }
}

// The kind a written marking must read back as: an SMD code with R in it is an RKM code.
MarkingKind expectedKind(const std::string &marking, MarkingKind digitsKind)
{
    return marking.find('R') != std::string::npos ? MarkingKind::Rkm : digitsKind;
}

void checkReadBack(const std::string &marking, MarkingKind kind, Extended shown)
{
    if (marking.empty())
        return;
    bool found = false;
    for (const MarkingReading &reading : ReadMarking(marking))
        found = found || (reading.kind == kind && reading.ohms == shown);
    check(found);
}

// A value with up to 15 significant digits and a power of ten, and a Tol text, from the bytes.
void checkRoundTrip(const std::uint8_t *data, std::size_t size)
{
    if (size < 10)
        return;
    std::uint64_t mantissa = 0;
    for (std::size_t i = 0; i < 7; ++i)
        mantissa = mantissa << 8 | data[i];
    mantissa %= 1000000000000000ULL;
    // Few significant digits are where the SMD and EIA-96 codes live: drop some from the end.
    for (int drop = data[7] & 15; drop > 0; --drop)
        mantissa /= 10;
    const int exponent = static_cast<int>(data[8] % 48) - 24;
    Extended value = ScaleByPowerOfTen(static_cast<Extended>(mantissa), exponent);
    if (data[9] & 0x80)
        value = -value;
    // Tol holds nothing, a box item or a band text; either names the same box item.
    const std::size_t tolChoice = data[9] & 15;
    std::string tol, tolItem;
    if (tolChoice < 2 * kTolerances.size()) {
        const ToleranceInfo &tolerance = kTolerances[tolChoice % kTolerances.size()];
        tol = tolChoice < kTolerances.size() ? tolerance.itemText : tolerance.bandText;
        tolItem = tolerance.itemText;
    }

    const Markings markings = MarkingsOf(value, tol);
    const SignificantDigits significant = FifteenDigits(value);
    if (significant.negative && significant.digits != 0) {
        check(markings == Markings {});
        return;
    }
    // The value the field shows, read back as the field reads it.
    const Extended shown = ParseNumber(FormatNumber(value, U'.'), U'.');
    checkReadBack(markings.rkm, MarkingKind::Rkm, shown);
    checkReadBack(markings.smd3, expectedKind(markings.smd3, MarkingKind::ThreeDigits), shown);
    checkReadBack(markings.smd4, expectedKind(markings.smd4, MarkingKind::FourDigits), shown);
    checkReadBack(markings.eia96, MarkingKind::Eia96, shown);

    // The RKM marking without its tolerance letter is what the field reads.
    if (!markings.rkm.empty()) {
        const bool lettered = !tol.empty() && significant.digits != 0;
        const std::string bare
            = lettered ? markings.rkm.substr(0, markings.rkm.size() - 1) : markings.rkm;
        check(ParseResistance(bare, U',') == shown);
        check(ReadMarking(markings.rkm).front().tolerance == (lettered ? tolItem : ""));
    }
    // Every marking is at most 15 digits and two letters.
    for (const std::string *m : {&markings.rkm, &markings.smd3, &markings.smd4, &markings.eia96})
        check(m->size() <= 17);
    (void)OhmsWithUnit(value, U',');
}

} // namespace

// Input: the bytes are read as a code; the first ten also give a value and a Tol text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view code(reinterpret_cast<const char *>(data), size);
    checkReadings(code);
    try {
        const Extended typed = ParseResistance(code, U',');
        try {
            check(ParseNumber(code, U',') == typed);
        } catch (const ConversionError &) {
            const std::optional<RkmCode> rkm = ReadRkmCode(code, false);
            check(rkm && rkm->ohms == typed);
        }
    } catch (const ConversionError &e) {
        check(e.message() == "'" + std::string(code) + "' is not a valid floating point value");
        check(!ReadRkmCode(code, false));
    }
    checkRoundTrip(data, size);
    return 0;
}

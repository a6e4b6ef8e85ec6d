// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// GradButton3Click (colour to resistance) and GradButton2Click (resistance to colour).
#include "model/conversions.h"

#include "model/conversion_error.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

// Below this the narrowing to a double rounds to a finite value; from it on, to infinity.
constexpr Extended kDoubleOverflow = 0x1p1024L - 0x1p970L;

// Band 4's colour for each of the tolerance box's items, in item order.
constexpr std::array<ColourCode, 8> kToleranceItemCodes = {0, 1, 3, 4, 7, 8, 9, 10};

std::string KiloCaption(Extended kilo, DecimalSeparator separator)
{
    return FormatNumber(kilo, separator) + " k";
}

} // namespace

std::string OutOfRangeMessage(const std::string &typed, DecimalSeparator separator)
{
    return "Wartości '" + typed + "' nie da się zapisać czterema paskami (zakres od 0"
        + Utf8Of(separator) + "1 Ω do 990 MΩ)";
}

void GradButton3Click(const BandState &state, BandView &view, DecimalSeparator separator)
{
    const std::int32_t n = 10 * state.FirstDigit + state.SecondDigit;
    const Extended value = static_cast<Extended>(n) * state.Multiplier;
    view.setOporText(FormatNumber(value, separator));
    view.setTolText(state.ToleranceText);
    const Extended kilo = static_cast<Extended>(n) * state.Multiplier / 1000.0L;
    view.setKCaption(KiloCaption(kilo, separator));
}

void GradButton2Click(BandState &state, BandView &view, DecimalSeparator separator)
{
    // Everything is worked out before the first change, so an error leaves all as it was.
    const std::string typed = view.oporText();
    const Extended resistance = ParseNumber(typed, separator);

    const Extended hundredfold = resistance * 100.0L;
    if (std::fabs(hundredfold) >= kDoubleOverflow)
        throw ConversionError("Floating point overflow");
    const double narrowed = static_cast<double>(hundredfold);

    // The bands read the digits of the value times 100: two significant digits, then one
    // zero per step of the multiplier. A fraction is cut off (the third digit is never
    // rounded); a sign, an exponent or a length outside 2..11 cannot be written in bands.
    std::string digits = FormatNumber(static_cast<Extended>(narrowed), separator);
    if (const auto mark = digits.find(Utf8Of(separator)); mark != std::string::npos)
        digits.erase(mark);
    bool plainDigits = digits.size() >= 2 && digits.size() <= 11;
    for (const char c : digits)
        plainDigits = plainDigits && c >= '0' && c <= '9';
    if (!plainDigits)
        throw ConversionError(OutOfRangeMessage(typed, separator));

    const std::string tolerance = view.tolText();
    std::optional<ColourCode> toleranceCode;
    for (std::size_t i = 0; i < kToleranceItems.size() && !toleranceCode; ++i) {
        if (tolerance == kToleranceItems[i])
            toleranceCode = kToleranceItemCodes[i];
    }
    const std::string kCaption = KiloCaption(resistance / 1000.0L, separator);

    Kolor(state, view, 2, static_cast<ColourCode>(digits[1] - '0' + 2));
    Kolor(state, view, 1, static_cast<ColourCode>(digits[0] - '0' + 2));
    Kolor(state, view, 3, static_cast<ColourCode>(digits.size() - 2));
    view.setKCaption(kCaption);
    if (toleranceCode)
        Kolor(state, view, 4, *toleranceCode);
}

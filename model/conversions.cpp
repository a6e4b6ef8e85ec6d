// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// GradButton3Click (colour to resistance) and GradButton2Click (resistance to colour), for
// three, four, five and six bands.
#include "model/conversions.h"

#include "model/band_counts.h"
#include "model/conversion_error.h"
#include "model/rkm_code.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

// Below this the narrowing to a double rounds to a finite value; from it on, to infinity.
constexpr Extended kDoubleOverflow = 0x1p1024L - 0x1p970L;

// A count that SetBandCount would refuse reads as the start-up count.
const BandCountInfo &rulesFor(int bandCount)
{
    const BandCountInfo *info = FindBandCount(bandCount);
    return info ? *info : *FindBandCount(kStartBandCount);
}

// The digit bands, most significant first.
constexpr std::array<BandNumber, 3> kDigitBands
    = {kFirstDigitBand, kSecondDigitBand, kThirdDigitBand};

std::string KiloCaption(Extended kilo, DecimalSeparator separator)
{
    return FormatNumber(kilo, separator) + " k";
}

ColourCode digitColour(char digit)
{
    return static_cast<ColourCode>(kBlack + (digit - '0'));
}

bool hasToleranceBand(const BandCountInfo &rules)
{
    return CountShown(rules, {kToleranceBand}) != 0;
}

} // namespace

std::string OutOfRangeMessage(const std::string &typed, DecimalSeparator separator, int bandCount)
{
    const BandCountInfo &rules = rulesFor(bandCount);
    return "Wartości '" + typed + "' nie da się zapisać " + rules.rangeWord + " paskami (zakres od "
        + FormatNumber(rules.lowest, separator) + " " + rules.lowestUnit + " do "
        + FormatNumber(rules.highest, separator) + " " + rules.highestUnit + ")";
}

void GradButton3Click(const BandState &state, BandView &view, DecimalSeparator separator)
{
    const BandCountInfo &rules = rulesFor(state.BandCount);
    const std::array<std::int32_t, 3> digits
        = {state.FirstDigit, state.SecondDigit, state.ThirdDigit};
    std::int32_t n = 0;
    for (std::size_t i = 0; i < rules.digits; ++i)
        n = 10 * n + digits[i];
    const Extended value = static_cast<Extended>(n) * state.Multiplier;
    view.setOporText(FormatNumber(value, separator));
    // Without a tolerance band the resistor is +-20 %.
    view.setTolText(
        hasToleranceBand(rules) ? state.ToleranceText : std::string(kTwentyPercentText));
    if (rules.coefficient)
        view.setTwrText(state.CoefficientText);
    const Extended kilo = static_cast<Extended>(n) * state.Multiplier / 1000.0L;
    view.setKCaption(KiloCaption(kilo, separator));
}

void GradButton2Click(BandState &state, BandView &view, DecimalSeparator separator)
{
    // Everything is worked out before the first change, so an error leaves all as it was.
    const BandCountInfo &rules = rulesFor(state.BandCount);
    const std::string typed = view.oporText();
    const Extended resistance = ParseResistance(typed, separator);

    const Extended hundredfold = resistance * 100.0L;
    if (std::fabs(hundredfold) >= kDoubleOverflow)
        throw ConversionError("Floating point overflow");
    const double narrowed = static_cast<double>(hundredfold);

    // The bands read the digits of the value times 100: the significant digits, then one
    // zero per step of the multiplier. A fraction is cut off (the last digit is never
    // rounded); a sign, an exponent or a length outside the multiplier's ten steps cannot be
    // written in bands.
    std::string digits = FormatNumber(static_cast<Extended>(narrowed), separator);
    if (const auto mark = digits.find(Utf8Of(separator)); mark != std::string::npos)
        digits.erase(mark);
    bool plainDigits = digits.size() >= rules.digits && digits.size() <= rules.digits + 9;
    for (const char c : digits)
        plainDigits = plainDigits && c >= '0' && c <= '9';
    if (!plainDigits)
        throw ConversionError(OutOfRangeMessage(typed, separator, state.BandCount));

    // Tol is read only when the count shows a tolerance band.
    std::optional<ColourCode> toleranceCode;
    if (hasToleranceBand(rules)) {
        if (const ToleranceInfo *tolerance = ToleranceOfItem(view.tolText()))
            toleranceCode = tolerance->code;
    }
    std::optional<ColourCode> coefficientCode;
    if (rules.coefficient) {
        const std::string coefficient = view.twrText();
        for (const CoefficientInfo &item : kCoefficients) {
            if (coefficient == item.text) {
                coefficientCode = item.code;
                break;
            }
        }
    }
    const std::string kCaption = KiloCaption(resistance / 1000.0L, separator);

    // The second digit before the first, as the four-band conversion has always done it.
    Kolor(state, view, kSecondDigitBand, digitColour(digits[1]));
    Kolor(state, view, kFirstDigitBand, digitColour(digits[0]));
    for (std::size_t i = 2; i < rules.digits; ++i)
        Kolor(state, view, kDigitBands[i], digitColour(digits[i]));
    Kolor(state, view, kMultiplierBand, static_cast<ColourCode>(digits.size() - rules.digits));
    view.setKCaption(kCaption);
    if (toleranceCode)
        Kolor(state, view, kToleranceBand, *toleranceCode);
    if (coefficientCode)
        Kolor(state, view, kCoefficientBand, *coefficientCode);
}

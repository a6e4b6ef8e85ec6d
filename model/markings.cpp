// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ReadMarking and MarkingsOf: the codes printed on resistors (RKM, EIA-96, three and four
// digits, the zero link), read and written exactly in decimal; the markings of the fields and
// what a reading types into them; OhmsWithUnit.
#include "model/markings.h"

#include "model/ascii.h"
#include "model/colour_code.h"
#include "model/rkm_code.h"
#include "model/standard_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// EIA-96 codes state 1 %, the class of letter F.
constexpr char kEia96Tolerance = 'F';

constexpr std::array<std::string_view, 5> kKindNames
    = {"RKM", "EIA-96", "3 cyfry", "4 cyfry", "zworka"};

// The EIA-96 multiplier letters. R, S and H are older spellings of Y, X and B: read, never
// written.
struct EiaLetter
{
    char letter;
    int power;
    bool written;
};
constexpr std::array<EiaLetter, 12> kEiaLetters = {{
    {'Z', -3, true},
    {'Y', -2, true},
    {'R', -2, false},
    {'X', -1, true},
    {'S', -1, false},
    {'A', 0, true},
    {'B', 1, true},
    {'H', 1, false},
    {'C', 2, true},
    {'D', 3, true},
    {'E', 4, true},
    {'F', 5, true},
}};

// The unit prefixes of OhmsWithUnit, from 10^-6 to 10^12.
constexpr int kLowestPrefixGroup = -2;
constexpr std::array<std::string_view, 7> kPrefixes = {"µ", "m", "", "k", "M", "G", "T"};

const std::vector<std::uint16_t> &e96Values()
{
    static const std::vector<std::uint16_t> values = SeriesValues(ESeries::E96);
    return values;
}

std::optional<MarkingReading> readEia96(std::string_view text)
{
    if (text.size() != 3 || !IsAsciiDigit(text[0]) || !IsAsciiDigit(text[1]))
        return std::nullopt;
    const int index = (text[0] - '0') * 10 + (text[1] - '0');
    const std::vector<std::uint16_t> &values = e96Values();
    if (index < 1 || index > static_cast<int>(values.size()))
        return std::nullopt;
    for (const EiaLetter &letter : kEiaLetters) {
        if (AsciiUpper(text[2]) == letter.letter) {
            const auto value = static_cast<Extended>(values[static_cast<std::size_t>(index - 1)]);
            return MarkingReading {ScaleByPowerOfTen(value, letter.power),
                std::string(ToleranceTextOfLetter(kEia96Tolerance)), MarkingKind::Eia96};
        }
    }
    return std::nullopt;
}

// Three or four digits: the significant digits, then the power of ten 0..7. A leading 0 is
// no code unless all are 0; 8 and 9 are the capacitors' x0,01 and x0,1, never a resistor's.
std::optional<MarkingReading> readDigits(std::string_view text)
{
    if (text.size() != 3 && text.size() != 4)
        return std::nullopt;
    std::int64_t significant = 0;
    bool allZero = true;
    for (const char c : text) {
        if (!IsAsciiDigit(c))
            return std::nullopt;
        allZero = allZero && c == '0';
    }
    const MarkingKind kind = text.size() == 3 ? MarkingKind::ThreeDigits : MarkingKind::FourDigits;
    if (allZero)
        return MarkingReading {0.0L, {}, kind};
    const char power = text.back();
    if (text.front() == '0' || power > '7')
        return std::nullopt;
    for (const char c : text.substr(0, text.size() - 1))
        significant = significant * 10 + (c - '0');
    return MarkingReading {
        ScaleByPowerOfTen(static_cast<Extended>(significant), power - '0'), {}, kind};
}

// The digits of a positive value as FormatNumber shows it: 0.D x 10^exponent, D without its
// trailing zeros; digit(i) past the end of D is '0'.
class Digits
{
public:
    explicit Digits(const SignificantDigits &significant)
        : m_exponent(significant.exponent)
    {
        std::uint64_t d = significant.digits;
        for (int i = kSignificantDigits - 1; i >= 0; --i) {
            m_digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + d % 10);
            d /= 10;
        }
        m_count = kSignificantDigits;
        while (m_count > 1 && m_digits[static_cast<std::size_t>(m_count - 1)] == '0')
            --m_count;
    }

    int count() const { return m_count; }
    int exponent() const { return m_exponent; }
    char digit(int i) const { return i < m_count ? m_digits[static_cast<std::size_t>(i)] : '0'; }
    int firstThree() const
    {
        return (digit(0) - '0') * 100 + (digit(1) - '0') * 10 + (digit(2) - '0');
    }

    // Digits first..last-1 onto `out`.
    void put(std::string &out, int first, int last) const
    {
        for (int i = first; i < last; ++i)
            out += digit(i);
    }
    // "R", the zeros after the point, then the digits: `decimals` decimals in all.
    std::string fraction(int decimals) const
    {
        std::string out = "R";
        out.append(static_cast<std::size_t>(-m_exponent), '0');
        put(out, 0, decimals + m_exponent);
        return out;
    }

private:
    std::array<char, kSignificantDigits> m_digits {};
    int m_count = 0;
    int m_exponent = 0;
};

std::string rkmOf(const Digits &d)
{
    const int e = d.exponent();
    std::string out;
    if (e >= 1 && e <= kSignificantDigits) { // 1 ohm to below 1000 tera-ohm
        const int group = (e - 1) / 3;
        const int before = e - 3 * group;
        d.put(out, 0, before);
        out += RkmMultiplierLetter(3 * group);
        d.put(out, before, std::max(d.count(), 2));
    } else if (e >= -2 && e <= 0 && d.count() - e <= kSignificantDigits) {
        out = d.fraction(std::max(d.count() - e, 2));
    }
    return out;
}

// The SMD code of `significant` (2 or 3) digits: the digits and a power of ten 0..7, or below
// 10^significant ohms the digits with R for the decimal point; empty when the value has more
// digits than that.
std::string smdOf(const Digits &d, int significant)
{
    const int e = d.exponent();
    std::string out;
    if (d.count() > significant)
        return out;
    if (e >= significant && e <= significant + 7) {
        d.put(out, 0, significant);
        out += static_cast<char>('0' + e - significant);
    } else if (e >= 1 && e < significant) {
        d.put(out, 0, e);
        out += 'R';
        d.put(out, e, significant);
    } else if (e <= 0 && d.count() - e <= significant) {
        out = d.fraction(significant);
    }
    return out;
}

std::string eia96Of(const Digits &d)
{
    if (d.count() > 3)
        return {};
    const std::vector<std::uint16_t> &values = e96Values();
    const int power = d.exponent() - 3;
    for (const EiaLetter &letter : kEiaLetters) {
        if (!letter.written || letter.power != power)
            continue;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i] == d.firstThree()) {
                const auto index = static_cast<int>(i + 1);
                return {static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10),
                    letter.letter};
            }
        }
    }
    return {};
}

int floorDivide(int a, int b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

std::string_view MarkingKindName(MarkingKind kind)
{
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::vector<MarkingReading> ReadMarking(std::string_view code)
{
    const std::string_view text = TrimBlanks(code);
    std::vector<MarkingReading> readings;
    if (const std::optional<RkmCode> rkm = ReadRkmCode(text, true)) {
        readings.push_back({rkm->ohms, std::string(ToleranceTextOfLetter(rkm->toleranceLetter)),
            MarkingKind::Rkm});
    }
    if (std::optional<MarkingReading> eia = readEia96(text))
        readings.push_back(std::move(*eia));
    if (std::optional<MarkingReading> digits = readDigits(text))
        readings.push_back(std::move(*digits));
    if (text == "0" || text == "00")
        readings.push_back({0.0L, {}, MarkingKind::Jumper});
    return readings;
}

std::string UnknownMarkingMessage(std::string_view code)
{
    std::string message = "Nieznany kod '";
    message.append(code);
    message += "': oczekiwany kod RKM (4K7), EIA-96 (01C) albo 3 lub 4 cyfry (472, 4701).";
    return message;
}

Markings MarkingsOf(Extended ohms, std::string_view tolText)
{
    if (!std::isfinite(ohms))
        return {};
    // The value as the field shows it, to 15 significant digits, decides.
    const SignificantDigits significant = FifteenDigits(ohms);
    if (significant.digits == 0)
        return {"0R0", "000", "0000", ""};
    if (significant.negative)
        return {};
    const Digits digits(significant);
    Markings markings {rkmOf(digits), smdOf(digits, 2), smdOf(digits, 3), eia96Of(digits)};
    if (const char letter = ToleranceLetterOf(tolText); letter != 0 && !markings.rkm.empty())
        markings.rkm += letter;
    return markings;
}

FieldMarkings MarkingsOfFields(
    std::string_view oporText, std::string_view tolText, DecimalSeparator separator)
{
    const Extended ohms = ParseResistance(oporText, separator);
    FieldMarkings result {MarkingsOf(ohms, tolText), {}};
    if (ohms < 0)
        result.none = "Wartość ujemna nie ma oznaczeń.";
    else if (result.markings == Markings {})
        result.none = "Ta wartość nie ma żadnego z tych oznaczeń.";
    return result;
}

ReadingTexts TextsOfReading(const MarkingReading &reading, DecimalSeparator separator)
{
    return {FormatNumber(reading.ohms, separator), reading.tolerance};
}

std::string OhmsWithUnit(Extended ohms, DecimalSeparator separator)
{
    const SignificantDigits significant = FifteenDigits(ohms);
    if (!std::isfinite(ohms) || significant.digits == 0)
        return FormatNumber(std::isfinite(ohms) ? 0.0L : ohms, separator) + " Ω";
    const int group = std::clamp(floorDivide(significant.exponent - 1, 3), kLowestPrefixGroup,
        kLowestPrefixGroup + static_cast<int>(kPrefixes.size()) - 1);
    // Built from the 15 digits, so the scaling cannot show a digit the field does not.
    Extended scaled = ScaleByPowerOfTen(static_cast<Extended>(significant.digits),
        significant.exponent - kSignificantDigits - 3 * group);
    if (significant.negative)
        scaled = -scaled;
    std::string text = FormatNumber(scaled, separator);
    text += ' ';
    text.append(kPrefixes[static_cast<std::size_t>(group - kLowestPrefixGroup)]);
    text += "Ω";
    return text;
}

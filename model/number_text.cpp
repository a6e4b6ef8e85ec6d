// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FormatNumber (general form, 15 significant digits) and ParseNumber (the typed-number reader).
#include "model/number_text.h"

#include "model/ascii.h"
#include "model/conversion_error.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// 10^0 .. 10^27 are exact in the 64-bit significand; higher powers come from powl.
constexpr int kExactPowers = 28;
constexpr std::array<Extended, kExactPowers> makeExactPowers()
{
    std::array<Extended, kExactPowers> powers {};
    Extended p = 1.0L;
    for (auto &entry : powers) {
        entry = p;
        p *= 10.0L;
    }
    return powers;
}
constexpr std::array<Extended, kExactPowers> kPow10 = makeExactPowers();

// Largest power that is a finite extended value with room to spare; scaling by more is
// done in steps of it.
constexpr int kScaleStep = 4096;

Extended pow10Of(int k) // 0 <= k <= kScaleStep
{
    return k < kExactPowers ? kPow10[k] : std::pow(10.0L, static_cast<Extended>(k));
}

constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 1000000000000000000ULL;
constexpr std::uint64_t kTen15 = 1000000000000000ULL;
constexpr std::uint64_t kTen14 = 100000000000000ULL;

// |value| = 0.D x 10^e, with D scaled to 18 digits and rounded to nearest.
std::uint64_t eighteenDigits(Extended magnitude, int e)
{
    return static_cast<std::uint64_t>(std::llrint(ScaleByPowerOfTen(magnitude, 18 - e)));
}

// One code point in UTF-8, without allocating.
struct Utf8Char
{
    char bytes[4];
    std::size_t size;

    explicit Utf8Char(char32_t cp)
    {
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = 0xFFFD;
        if (cp < 0x80) {
            bytes[0] = static_cast<char>(cp);
            size = 1;
        } else if (cp < 0x800) {
            bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
            bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
            size = 2;
        } else if (cp < 0x10000) {
            bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
            bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
            size = 3;
        } else {
            bytes[0] = static_cast<char>(0xF0 | (cp >> 18));
            bytes[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            bytes[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            bytes[3] = static_cast<char>(0x80 | (cp & 0x3F));
            size = 4;
        }
    }
    std::string_view view() const { return {bytes, size}; }
};

// A fixed buffer for one number text: sign, 15 digits, up to 3 leading zeros, a separator
// of up to 4 bytes and an exponent of up to 5 characters fit with room to spare.
class TextBuffer
{
public:
    void put(char c) { m_text[m_size++] = c; }
    void put(std::string_view s)
    {
        for (const char c : s)
            put(c);
    }
    void put(const char *first, const char *last) { put(std::string_view(first, last)); }
    std::string str() const { return {m_text, m_size}; }

private:
    char m_text[64];
    std::size_t m_size = 0;
};

[[noreturn]] void invalidNumber(std::string_view text)
{
    std::string message = "'";
    message.append(text);
    message += "' is not a valid floating point value";
    throw ConversionError(message);
}

} // namespace

// In as few rounded steps as the range allows.
Extended ScaleByPowerOfTen(Extended value, std::int64_t k)
{
    if (k >= 0) {
        for (; k > kScaleStep; k -= kScaleStep)
            value *= pow10Of(kScaleStep);
        return value * pow10Of(static_cast<int>(k));
    }
    // Dividing by an exact power rounds once, where multiplying by 10^-k would round twice.
    for (; k < -kScaleStep; k += kScaleStep)
        value /= pow10Of(kScaleStep);
    return value / pow10Of(static_cast<int>(-k));
}

std::string Utf8Of(char32_t codePoint)
{
    return std::string(Utf8Char(codePoint).view());
}

SignificantDigits FifteenDigits(Extended value)
{
    const int kind = std::fpclassify(value);
    if (kind != FP_NORMAL)
        return {}; // zero, a denormal, an infinity or NaN: no digits

    const Extended magnitude = std::fabs(value);
    // First guess of E from the binary exponent; the 18-digit scaling below corrects it.
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    int e = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398119521)) + 1;
    std::uint64_t n = eighteenDigits(magnitude, e);
    if (n >= kTen18) {
        ++e;
        n = eighteenDigits(magnitude, e);
    } else if (n < kTen17) {
        --e;
        n = eighteenDigits(magnitude, e);
    }

    // Second rounding: 18 digits cut to 15, half up on the 16th.
    std::uint64_t d = n / 1000;
    if (n % 1000 >= 500)
        ++d;
    if (d == kTen15) {
        d = kTen14;
        ++e;
    }
    return {value < 0, d, e};
}

std::string FormatNumber(Extended value, DecimalSeparator separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const SignificantDigits significant = FifteenDigits(value);
    if (significant.digits == 0)
        return "0";

    std::uint64_t d = significant.digits;
    const int e = significant.exponent;
    char digits[kSignificantDigits];
    for (int i = kSignificantDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + d % 10);
        d /= 10;
    }
    int count = kSignificantDigits;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    const Utf8Char mark(separator);
    TextBuffer out;
    if (significant.negative)
        out.put('-');
    if (e > kSignificantDigits || e < -3) {
        out.put(digits[0]);
        if (count > 1) {
            out.put(mark.view());
            out.put(digits + 1, digits + count);
        }
        out.put('E');
        int exponent = e - 1;
        if (exponent < 0) {
            out.put('-');
            exponent = -exponent;
        }
        char reversed[8];
        int length = 0;
        do {
            reversed[length++] = static_cast<char>('0' + exponent % 10);
            exponent /= 10;
        } while (exponent > 0);
        while (length > 0)
            out.put(reversed[--length]);
    } else if (e > 0) {
        for (int i = 0; i < e; ++i)
            out.put(i < count ? digits[i] : '0');
        if (count > e) {
            out.put(mark.view());
            out.put(digits + e, digits + count);
        }
    } else {
        out.put('0');
        out.put(mark.view());
        for (int i = 0; i < -e; ++i)
            out.put('0');
        out.put(digits, digits + count);
    }
    return out.str();
}

Extended ParseNumber(std::string_view text, DecimalSeparator separator)
{
    const Utf8Char separatorText(separator);
    const std::string_view mark = separatorText.view();

    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    Extended value = 0.0L;
    bool mantissa = false;
    std::int64_t fractionDigits = 0;
    for (; i < n && IsAsciiDigit(text[i]); ++i) {
        value = value * 10.0L + static_cast<Extended>(text[i] - '0');
        mantissa = true;
    }
    if (text.substr(i, mark.size()) == mark) {
        i += mark.size();
        mantissa = true; // a lone separator reads as zero
        for (; i < n && IsAsciiDigit(text[i]); ++i) {
            value = value * 10.0L + static_cast<Extended>(text[i] - '0');
            ++fractionDigits;
        }
    }
    if (!mantissa)
        invalidNumber(text);

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // Digits are read only until the exponent reaches 500; any left over are invalid.
        for (; i < n && IsAsciiDigit(text[i]) && exponent < 500; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        invalidNumber(text);

    if (std::isinf(value))
        invalidNumber(text);
    if (value != 0.0L) {
        value = ScaleByPowerOfTen(value, exponent - fractionDigits);
        if (std::isinf(value))
            invalidNumber(text);
    }
    return negative ? -value : value;
}

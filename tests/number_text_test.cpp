// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FormatNumber and ParseNumber: the number texts, the accepted forms and the rejected ones;
// the 15 significant digits behind a number text and the scaling by a power of ten.
#include "model/conversion_error.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

// Checks reading and writing of number texts. Most cases are rows of a table: the array goes
// through ValuesIn into a parameterized fixture, and the TEST_P body fetches its row with
// GetParam, so a new case usually needs just a new row. Texts that a row cannot hold well, and the
// Utf8Of and ScaleByPowerOfTen calls, have tests of their own. The tests share no mutable state
// and do not depend on their order.
struct FormatCase
{
    const char *name;
    Extended value;
    DecimalSeparator separator;
    const char *expected;
};

// The form is chosen after rounding to 15 significant digits: 999999999999999.9 carries to 10^15
// and is therefore written 1E15, though 10^14 stays fixed. At the small end 0.0001 is fixed and
// 0.00001 becomes 1E-5. The multiplier rows use factors with no exact binary form; their error
// lies beyond the fifteenth digit and does not reach the text.
const FormatCase kFormatCases[] = {
    {"zero", 0.0L, U',', "0"},
    {"negative_zero", -0.0L, U',', "0"},
    {"denormal", 1e-4940L, U',', "0"},
    {"integer_47", 47.0L, U',', "47"},
    {"comma_4_7", 4.7L, U',', "4,7"},
    {"comma_0_47", 0.47L, U',', "0,47"},
    {"ten_thousandth_stays_fixed", 0.0001L, U',', "0,0001"},
    {"hundred_thousandth_is_exponent", 0.00001L, U',', "1E-5"},
    {"comma_4_7E_minus5", 0.000047L, U',', "4,7E-5"},
    {"470_million", 470000000.0L, U',', "470000000"},
    {"ten_to_14_stays_fixed", 100000000000000.0L, U',', "100000000000000"},
    {"ten_to_15_is_exponent", 1e15L, U',', "1E15"},
    {"negative", -4700.0L, U',', "-4700"},
    {"sixteenth_digit_rounds_up", 123456789012345678.0L, U',', "1,23456789012346E17"},
    {"point_4_7", 4.7L, U'.', "4.7"},
    {"point_0_0047", 0.0047L, U'.', "0.0047"},
    {"point_exponent", 0.000047L, U'.', "4.7E-5"},
    {"carry_through_all_digits", 0.9999999999999999L, U',', "1"},
    {"carry_raises_exponent", 999999999999999.9L, U',', "1E15"},
    {"sixteenth_digit_5_rounds_up", 1234567890123455.0L, U',', "1,23456789012346E15"},
    {"sixteenth_digit_4_rounds_down", 1234567890123454.0L, U',', "1,23456789012345E15"},
    {"fifteen_digits_kept", 123456789012345.0L, U',', "123456789012345"},
    {"negative_exponent_form", -0.00001L, U',', "-1E-5"},
    {"large_exponent", 1e4000L, U',', "1E4000"},
    {"small_exponent", 2.5e-4000L, U',', "2,5E-4000"},
    {"non_ascii_separator", 4.7L, U'٫', "4٫7"},
    {"multiplier_hundredth_times_47", 47.0L * 0.01L, U',', "0,47"},
    {"multiplier_tenth_times_47_per_kilo", 47.0L * 0.1L / 1000.0L, U',', "0,0047"},
};

class FormatNumberTable : public testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatNumberTable, WritesTheGeneralForm)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.separator), c.expected);
}

// The row's name becomes the end of the test name, so GoogleTest needs it unique within the table
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FormatNumberTable, testing::ValuesIn(kFormatCases),
    [](const auto &row) { return std::string(row.param.name); });

struct ParseCase
{
    const char *name;
    const char *text;
    DecimalSeparator separator;
    Extended expected;
    // 10^27 is the last power of ten that fits a 64-bit significand exactly: 5^27 is about 7.5E18,
    // below 2^64, but 5^28 is about 3.7E19. Up to there one multiplication or division rounds
    // once, as the literal does.
    bool exact = true; // false where the scaling needs a power of ten beyond 10^27
};

// An exponent mark without digits counts as exponent zero, so 47E is 47. A leading zero in the
// exponent does no harm: 1E0500 is read, while 1E5000 is refused. A zero mantissa stays zero even
// with exponent 4999.
const ParseCase kParseCases[] = {
    {"integer", "4700", U',', 4700.0L},
    {"comma_fraction", "4,7", U',', 4.7L},
    {"comma_leading_zero", "0,47", U',', 0.47L},
    {"point_fraction", "4.7", U'.', 4.7L},
    {"spaces_around", " 47 ", U',', 47.0L},
    {"many_leading_spaces", "     47", U',', 47.0L},
    {"plus_sign", "+47", U',', 47.0L},
    {"minus_sign", "-47", U',', -47.0L},
    {"lone_separator_is_zero", ",", U',', 0.0L},
    {"trailing_separator", "5,", U',', 5.0L},
    {"leading_separator", ",5", U',', 0.5L},
    {"exponent", "1E13", U',', 1e13L},
    {"lower_case_exponent", "47e-2", U',', 0.47L},
    {"exponent_with_plus", "4,7E+3", U',', 4700.0L},
    {"exponent_without_digits", "47E", U',', 47.0L},
    {"exponent_sign_without_digits", "47e-", U',', 47.0L},
    {"exponent_stops_at_500", "1E0500", U',', 1e500L, false},
    {"near_the_top_of_the_range", "1E4932", U',', 1e4932L, false},
    {"many_fraction_digits", "0,000000000000000000000000000001", U',', 1e-30L, false},
    {"zero_with_huge_exponent", "0E4999", U',', 0.0L},
    {"non_ascii_separator", "4٫7", U'٫', 4.7L},
};

class ParseNumberTable : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseNumberTable, ReadsTheValue)
{
    const ParseCase &c = GetParam();
    const Extended value = ParseNumber(c.text, c.separator);
    if (c.exact)
        EXPECT_EQ(value, c.expected);
    else
        EXPECT_LT(std::fabs(value / c.expected - 1.0L), 1e-18L); // within the last bit
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberTable, testing::ValuesIn(kParseCases),
    [](const auto &row) { return std::string(row.param.name); });

struct InvalidCase
{
    const char *name;
    const char *text;
    DecimalSeparator separator;
};

// Plain spaces may surround the number, but a tab, a space after the sign or one between digits is
// an error. A lone sign is refused although a lone separator reads as 0. 1E4933 is well formed and
// fails because the largest Extended is about 1.19E4932.
const InvalidCase kInvalidCases[] = {
    {"point_when_separator_is_comma", "4.7", U','},
    {"comma_when_separator_is_point", "4,7", U'.'},
    {"empty", "", U','},
    {"only_spaces", "   ", U','},
    {"letters", "abc", U','},
    {"inner_space", "1 000", U','},
    {"double_sign", "--5", U','},
    {"lone_plus", "+", U','},
    {"lone_minus", "-", U','},
    {"exponent_digit_left_over", "1E5000", U','},
    {"beyond_the_extended_range", "1E4933", U','},
    {"too_many_digits_overflow", "1E499999", U','},
    {"tab_before", "\t47", U','},
    {"trailing_letter", "47x", U','},
    {"two_separators", "1,2,3", U','},
    {"exponent_without_mantissa", "E5", U','},
    {"second_exponent", "1E5E5", U','},
    {"two_exponent_signs", "1e+-5", U','},
    {"sign_after_spaces_then_space", "- 5", U','},
    {"thousands_separator", "4.700,5", U','},
};

class ParseNumberInvalid : public testing::TestWithParam<InvalidCase>
{
};

TEST_P(ParseNumberInvalid, FailsWithTheWholeTextInTheMessage)
{
    const InvalidCase &c = GetParam();
    // The exception is caught by hand because its message is checked too. The message quotes the
    // text as passed, so the row of three spaces expects all three back.
    try {
        ParseNumber(c.text, c.separator);
        FAIL() << "accepted '" << c.text << "'";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), std::string("'") + c.text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberInvalid, testing::ValuesIn(kInvalidCases),
    [](const auto &row) { return std::string(row.param.name); });

TEST(ParseNumber, AMantissaOfThousandsOfDigitsOverflowsCleanly)
{
    // These 5001 nines are nearly 10^5001, which must end in a ConversionError and not in
    // infinity. The second text is 10^-5001, below the smallest denormal, and gives zero without
    // an error.
    const std::string huge = "9" + std::string(5000, '9');
    EXPECT_THROW(ParseNumber(huge, U','), ConversionError);
    const std::string tiny = "0," + std::string(5000, '0') + "1";
    EXPECT_EQ(ParseNumber(tiny, U','), 0.0L);
}

TEST(ParseNumber, TheMessageKeepsATextWithANulByteWhole)
{
    // The length is needed: the bytes are 4, NUL, x and 7, and without it the string would end at
    // the NUL and hold the valid number 4.
    const std::string text("4\0x7", 4);
    try {
        ParseNumber(text, U',');
        FAIL() << "accepted a NUL byte";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
    }
}

// Before the last digit, ten times 1844674407370955161 is still exact in 64 bits. Adding 7 lands
// halfway between the neighbours ending in 616 and 618, and rounding half to even takes 616.
TEST(ParseNumber, AccumulatesEveryDigitInExtendedPrecision)
{
    // 2^64 + 1 is not representable: each step rounds, so the result is 2^64.
    EXPECT_EQ(ParseNumber("18446744073709551617", U'.'), 18446744073709551616.0L);
}

TEST(Utf8Of, EncodesOneCodePoint)
{
    EXPECT_EQ(Utf8Of(U','), ",");
    EXPECT_EQ(Utf8Of(U'Ω'), "Ω");
    EXPECT_EQ(Utf8Of(U'\U0001F600'), "\U0001F600");
    // A surrogate has no UTF-8 form, hence the replacement character; the cast is there because a
    // character literal may not name one.
    EXPECT_EQ(Utf8Of(char32_t(0xD800)), "\uFFFD");
}

struct DigitsCase
{
    const char *name;
    Extended value;
    bool negative;
    std::uint64_t digits;
    // The decimal point stands before the first digit: 47 is 0.47 times 10^2, and 0.000047 is 0.47
    // times 10^-4.
    int exponent;
};

// Zero, a denormal and infinity give the same result, digits 0 with exponent 0. Other values fill
// fifteen places, and a carry keeps that length by raising the exponent.
const DigitsCase kDigitsCases[] = {
    {"zero", 0.0L, false, 0, 0},
    {"denormal", 1e-4940L, false, 0, 0},
    {"infinity", HUGE_VALL, false, 0, 0},
    {"forty_seven", 47.0L, false, 470000000000000, 2},
    {"four_point_seven", 4.7L, false, 470000000000000, 1},
    {"negative_exponent_form", -0.000047L, true, 470000000000000, -4},
    {"sixteenth_digit_rounds_up", 123456789012345678.0L, false, 123456789012346, 18},
    {"carry_raises_exponent", 999999999999999.9L, false, 100000000000000, 16},
    {"largest_extended", LDBL_MAX, false, 118973149535723, 4933},
    {"smallest_normal", LDBL_MIN, false, 336210314311209, -4931},
};

class FifteenDigitsTable : public testing::TestWithParam<DigitsCase>
{
};

TEST_P(FifteenDigitsTable, GivesTheDigitsFormatNumberWrites)
{
    const DigitsCase &c = GetParam();
    const SignificantDigits d = FifteenDigits(c.value);
    EXPECT_EQ(d.negative, c.negative);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.exponent, c.exponent);
}

INSTANTIATE_TEST_SUITE_P(Cases, FifteenDigitsTable, testing::ValuesIn(kDigitsCases),
    [](const auto &row) { return std::string(row.param.name); });

TEST(ScaleByPowerOfTen, ScalesAsATypedExponentDoes)
{
    EXPECT_EQ(ScaleByPowerOfTen(47.0L, 3), 47000.0L);
    EXPECT_EQ(ScaleByPowerOfTen(47.0L, -1), 4.7L); // one rounding, as the literal
    EXPECT_EQ(ScaleByPowerOfTen(47.0L, 27), 4.7E28L);
    EXPECT_EQ(ScaleByPowerOfTen(123456789.0L, -27), 1.23456789E-19L);
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, 4932), 1E4932L);
    // 1.2E4932 is above the largest Extended; here that gives infinity, where ParseNumber throws.
    EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(12.0L, 4931)));
    EXPECT_LT(ScaleByPowerOfTen(336.0L, -4934), LDBL_MIN);
}

} // namespace

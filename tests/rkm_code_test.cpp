// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ReadRkmCode and ParseResistance: every multiplier and tolerance letter, M and m, digit counts,
// blanks and foreign bytes; the resistance field reading numbers as before and RKM codes besides.
#include "model/conversion_error.h"
#include "model/rkm_code.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the reading of resistance codes in which a letter stands at the decimal point and gives
// the multiplier. ReadRkmCode is tested first, with good and bad codes, both with tolerance
// letters allowed and without them. ParseResistance is tested after it: it takes a plain number or
// such a code, and throws the number parser's error when the text is neither. The last test ties
// the two readings together by demanding the same Extended for the same decimal.
struct RkmCase
{
    const char *name;
    std::string code;
    Extended ohms;
    // Zero means that the code carries no tolerance letter. A letter is expected in upper case
    // even when the code has it in lower case.
    char toleranceLetter;
};

// The first letter is the multiplier and one after the last digit or multiplier is the tolerance,
// so 27KK is 27000 with K. Case matters for M as a multiplier: 4M is 4000000 and 4m is 0.004, but
// as a tolerance both mean M. A code may begin with its letter: K47 is 0.47 times 1000, or 470.
const RkmCase kRkmCases[] = {
    {"k_4K7", "4K7", 4700.0L, 0},
    {"r_first_R47", "R47", 0.47L, 0},
    {"r_middle_4R7", "4R7", 4.7L, 0},
    {"r_last_470R", "470R", 470.0L, 0},
    {"zero_0R", "0R", 0.0L, 0},
    {"zero_0R0", "0R0", 0.0L, 0},
    {"k_last_47K", "47K", 47000.0L, 0},
    {"mega_1M0", "1M0", 1000000.0L, 0},
    {"mega_2M2", "2M2", 2200000.0L, 0},
    {"giga_1G5", "1G5", 1500000000.0L, 0},
    {"tera_2T2", "2T2", 2200000000000.0L, 0},
    {"milli_lower_m_4m7", "4m7", 0.0047L, 0},
    {"milli_L_6L8", "6L8", 0.0068L, 0},
    {"milli_lower_l_6l8", "6l8", 0.0068L, 0},
    {"lower_r", "r47", 0.47L, 0},
    {"lower_k", "4k7", 4700.0L, 0},
    {"lower_g", "1g5", 1500000000.0L, 0},
    {"lower_t", "2t2", 2200000000000.0L, 0},
    {"letter_first_K47", "K47", 470.0L, 0},
    {"leading_zeros_004K7", "004K7", 4700.0L, 0},
    {"leading_zeros_0R047", "0R047", 0.047L, 0},
    {"fifteen_digits_before", "123456789012345R", 123456789012345.0L, 0},
    {"fifteen_digits_after", "R123456789012345", 0.123456789012345L, 0},
    {"fifteen_digits_around_K", "1K23456789012345", 1234.56789012345L, 0},
    {"blanks_around", "  4K7   ", 4700.0L, 0},
    {"tolerance_J", "4K7J", 4700.0L, 'J'},
    {"tolerance_K_after_K", "27KK", 27000.0L, 'K'},
    {"tolerance_A", "1K0A", 1000.0L, 'A'},
    {"tolerance_B", "1K0B", 1000.0L, 'B'},
    {"tolerance_C", "1K0C", 1000.0L, 'C'},
    {"tolerance_D", "1K0D", 1000.0L, 'D'},
    {"tolerance_F", "1K0F", 1000.0L, 'F'},
    {"tolerance_G_after_G", "4G7G", 4700000000.0L, 'G'},
    {"tolerance_lower_j", "4k7j", 4700.0L, 'J'},
    {"mega_then_M", "4MM", 4000000.0L, 'M'},
    {"mega_then_m", "4Mm", 4000000.0L, 'M'},
    {"milli_then_M", "4mM", 0.004L, 'M'},
    {"milli_then_m", "4mm", 0.004L, 'M'},
    {"tolerance_with_blanks_around", " 4K7J ", 4700.0L, 'J'},
};

class ReadRkmCodeTable : public testing::TestWithParam<RkmCase>
{
};

TEST_P(ReadRkmCodeTable, ReadsTheValueAndTheToleranceLetter)
{
    const RkmCase &c = GetParam();
    const std::optional<RkmCode> code = ReadRkmCode(c.code, true);
    // An assertion and not an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->ohms, c.ohms);
    EXPECT_EQ(code->toleranceLetter, c.toleranceLetter);
    // Without tolerance letters, the same code reads the same unless it carries one.
    const std::optional<RkmCode> bare = ReadRkmCode(c.code, false);
    // With tolerance letters off, a code such as 4K7J has to be refused as a whole; reading 4K7
    // and dropping the J would be wrong.
    EXPECT_EQ(bare.has_value(), c.toleranceLetter == 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, ReadRkmCodeTable, testing::ValuesIn(kRkmCases),
    [](const auto &row) { return std::string(row.param.name); });

struct NotRkmCase
{
    const char *name;
    // A std::string and not a pointer, so that a row can hold a NUL byte inside the code.
    std::string code;
};

// Leading zeros count towards the limit of fifteen digits, so 004K7 is read but a 4 behind fifteen
// zeros is not. The split literals matter: in one piece the 7 would be taken into the hex escape
// before it, and \0 followed by 7 would become a single octal escape. The explicit length 4 keeps
// the bytes after the NUL.
const NotRkmCase kNotRkmCases[] = {
    {"empty", ""},
    {"blanks_only", "   "},
    {"letter_only", "R"},
    {"letter_and_tolerance_only", "KJ"},
    {"digits_only", "47"},
    {"E_is_no_multiplier", "4E7"},
    {"two_multipliers", "4K7K7"},
    {"letter_twice_before_digits", "4KK7"},
    {"not_a_tolerance_letter", "4K7X"},
    {"R_is_no_tolerance_letter", "4R7R"},
    {"two_tolerance_letters", "4K7JJ"},
    {"inner_blank", "4 K7"},
    {"blank_before_tolerance", "4K7 J"},
    {"tab_before", "\t4K7"},
    {"newline_after", "4K7\n"},
    {"sixteen_digits_before", "1234567890123456R"},
    {"sixteen_digits_after", "R1234567890123456"},
    {"sixteen_digits_with_leading_zeros", "0000000000000004K7"},
    {"decimal_point", "4.7K"},
    {"decimal_comma", "4,7K"},
    {"sign_minus", "-4K7"},
    {"sign_plus", "+4K7"},
    {"cyrillic_ka",
        "4\xD0\x9A"
        "7"},
    {"omega_for_R",
        "4\xCE\xA9"
        "7"},
    {"byte_ff", "4K7\xFF"},
    {"nul_inside",
        std::string("4K\0"
                    "7",
            4)},
    {"fullwidth_digits", "\xEF\xBC\x94K\xEF\xBC\x97"},
};

class NotRkmTable : public testing::TestWithParam<NotRkmCase>
{
};

TEST_P(NotRkmTable, GivesNoReading)
{
    EXPECT_FALSE(ReadRkmCode(GetParam().code, true).has_value());
    EXPECT_FALSE(ReadRkmCode(GetParam().code, false).has_value());
}

INSTANTIATE_TEST_SUITE_P(Codes, NotRkmTable, testing::ValuesIn(kNotRkmCases),
    [](const auto &row) { return std::string(row.param.name); });

TEST(ReadRkmCode, AnyLengthGivesNoReadingWithoutFailing)
{
    // Length alone is no reason to refuse: a hundred thousand digits or letters give no reading,
    // but as many blanks on both sides of 4K7 do not disturb it.
    EXPECT_FALSE(ReadRkmCode(std::string(100000, '4') + "K7", true).has_value());
    EXPECT_FALSE(ReadRkmCode(std::string(100000, 'K'), true).has_value());
    EXPECT_TRUE(
        ReadRkmCode(std::string(100000, ' ') + "4K7" + std::string(100000, ' '), true).has_value());
}

struct ResistanceCase
{
    const char *name;
    const char *text;
    DecimalSeparator separator;
    Extended ohms;
};

// With K as separator 4K7 is the number 4.7 and not 4700, while 4R7 fails as a number and is read
// as a code. The separator is matched with its case: with m, 2m5 is 2.5 but 2M5 is 2500000. A
// minus sign works just in the number form.
const ResistanceCase kResistanceCases[] = {
    {"number_4700", "4700", U',', 4700.0L},
    {"number_comma", "4,7", U',', 4.7L},
    {"number_point", "4.7", U'.', 4.7L},
    {"number_exponent", "4,7E3", U',', 4700.0L},
    {"number_negative", "-47", U',', -47.0L},
    {"number_blanks", " 47 ", U',', 47.0L},
    {"number_lone_separator", ",", U',', 0.0L},
    {"rkm_4K7", "4K7", U',', 4700.0L},
    {"rkm_R47", "R47", U',', 0.47L},
    {"rkm_2M2", "2M2", U',', 2200000.0L},
    {"rkm_4m7", "4m7", U',', 0.0047L},
    {"rkm_lower_k", "4k7", U'.', 4700.0L},
    {"rkm_blanks", "  4K7 ", U',', 4700.0L},
    {"rkm_zero", "0R", U',', 0.0L},
    // A separator that is a multiplier letter: the number reading comes first.
    {"separator_K_number_first", "4K7", U'K', 4.7L},
    {"separator_K_rkm_R", "4R7", U'K', 4.7L},
    {"separator_m_number_first", "2m5", U'm', 2.5L},
    {"separator_m_mega_is_rkm", "2M5", U'm', 2500000.0L},
};

class ParseResistanceTable : public testing::TestWithParam<ResistanceCase>
{
};

TEST_P(ParseResistanceTable, ReadsANumberOrAnRkmCode)
{
    const ResistanceCase &c = GetParam();
    EXPECT_EQ(ParseResistance(c.text, c.separator), c.ohms);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseResistanceTable, testing::ValuesIn(kResistanceCases),
    [](const auto &row) { return std::string(row.param.name); });

struct RefusedCase
{
    const char *name;
    std::string text;
    DecimalSeparator separator;
};

// 4K7J is a good code when tolerance letters are allowed, but a resistance field refuses it, also
// when K is the separator and the number reading gets as far as the J.
const RefusedCase kRefusedCases[] = {
    {"empty", "", U','},
    {"word", "abc", U','},
    {"point_with_comma_separator", "4.7", U','},
    {"tolerance_letter", "4K7J", U','},
    {"inner_blank", "4 K7", U','},
    {"sixteen_digits", "1234567890123456R", U','},
    {"rkm_with_separator", "4,7K", U','},
    {"separator_K_tolerance", "4K7J", U'K'},
    {"non_ascii",
        "4\xD0\x9A"
        "7",
        U','},
};

class ParseResistanceRefused : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(ParseResistanceRefused, ThrowsParseNumbersOwnError)
{
    const RefusedCase &c = GetParam();
    // Both readings have failed by the time the error is thrown, yet the message is the one for a
    // number and quotes the whole text.
    try {
        ParseResistance(c.text, c.separator);
        FAIL() << "no error for '" << c.text << "'";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), "'" + c.text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseResistanceRefused, testing::ValuesIn(kRefusedCases),
    [](const auto &row) { return std::string(row.param.name); });

// An RKM code is the same decimal as a typed number, to the last bit of the extended value.
TEST(ParseResistance, AnRkmCodeIsExactlyTheNumberOfTheSameDecimal)
{
    // Scaling in two steps, first for the decimals and then for the letter, could round twice and
    // miss the last bit. One step agrees with the typed number: 1K23456789012345 and
    // 1234,56789012345 are both 123456789012345 times 10^-11. The comparison below is therefore
    // exact, with no tolerance.
    const std::pair<const char *, const char *> pairs[] = {
        {"R47", "0,47"},
        {"4m7", "0,0047"},
        {"6L8", "0,0068"},
        {"R001", "0,001"},
        {"1K23456789012345", "1234,56789012345"},
        {"R123456789012345", "0,123456789012345"},
        {"9m99999999999999", "0,00999999999999999"},
        {"3K3", "3300"},
        {"12T", "12000000000000"},
    };
    for (const auto &[code, number] : pairs)
        EXPECT_EQ(ParseResistance(code, U','), ParseNumber(number, U',')) << code;
}

} // namespace

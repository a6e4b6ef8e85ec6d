// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ReadMarking and MarkingsOf: every format read and written, with its edges (01 and 96, Z and
// F, the power 7 and the refused 8 and 9, leading zeros, 15 and 16 digits, the two readings of
// "NNR", M and m, blanks, foreign bytes); the markings of the fields and what a reading types
// into them; OhmsWithUnit.
#include "model/markings.h"

#include "model/conversion_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it
// stays at global scope, outside the unnamed namespace below. At the stream's default precision of
// six digits 123456789012345 prints as 1.23457e+14, so two readings that differ further down can
// look the same in a failure message.
void PrintTo(const MarkingReading &reading, std::ostream *out)
{
    *out << '{' << static_cast<double>(reading.ohms) << ", '" << reading.tolerance << "', "
         << MarkingKindName(reading.kind) << '}';
}

namespace {

using Kind = MarkingKind;

struct ReadCase
{
    // Becomes the last part of the test name, so it must be unique in its table and hold only
    // letters, digits and underscores; GoogleTest rejects other names.
    const char *name;
    std::string code;
    // Order and count both matter, since the whole vector is compared.
    std::vector<MarkingReading> readings;
};

// The RKM letter stands where the decimal point would be: 4K7 is 4.7 x 1000 and R47 is 0.47. Case
// counts only for M in the multiplier place (4m7 is 0.0047, 4M7 is 4700000); as a tolerance, m and
// M both mean 20%. In EIA-96 two digits pick a three-digit value and the letter scales it: 66B is
// 475 x 10. In plain digits the last one is the power of ten: 472 is 47 x 100 and 4992 is 499 x
// 100. A 47R is 47 ohms in RKM and 301 x 0.01 = 3.01 in EIA-96.
const ReadCase kReadCases[] = {
    // RKM
    {"rkm_4K7", "4K7", {{4700.0L, "", Kind::Rkm}}},
    {"rkm_R47", "R47", {{0.47L, "", Kind::Rkm}}},
    {"rkm_4R7", "4R7", {{4.7L, "", Kind::Rkm}}},
    {"rkm_470R_no_eia_past_96", "470R", {{470.0L, "", Kind::Rkm}}},
    {"rkm_0R", "0R", {{0.0L, "", Kind::Rkm}}},
    {"rkm_0R0", "0R0", {{0.0L, "", Kind::Rkm}}},
    {"rkm_47K", "47K", {{47000.0L, "", Kind::Rkm}}},
    {"rkm_1M0", "1M0", {{1000000.0L, "", Kind::Rkm}}},
    {"rkm_4K7J", "4K7J", {{4700.0L, "+- 5% J", Kind::Rkm}}},
    {"rkm_27KK", "27KK", {{27000.0L, "+- 10% K", Kind::Rkm}}},
    {"rkm_4m7_milli", "4m7", {{0.0047L, "", Kind::Rkm}}},
    {"rkm_4M7_mega", "4M7", {{4700000.0L, "", Kind::Rkm}}},
    {"rkm_6L8", "6L8", {{0.0068L, "", Kind::Rkm}}},
    {"rkm_tolerance_A", "1K0A", {{1000.0L, "+- 0,05% A", Kind::Rkm}}},
    {"rkm_tolerance_B", "1K0B", {{1000.0L, "+- 0,10% B", Kind::Rkm}}},
    {"rkm_tolerance_C", "1K0C", {{1000.0L, "+- 0,25% C", Kind::Rkm}}},
    {"rkm_tolerance_D", "1K0D", {{1000.0L, "+- 0,5% D", Kind::Rkm}}},
    {"rkm_tolerance_F", "1K0F", {{1000.0L, "+- 1% F", Kind::Rkm}}},
    {"rkm_tolerance_G", "1K0G", {{1000.0L, "+- 2% G", Kind::Rkm}}},
    {"rkm_tolerance_M", "1K0M", {{1000.0L, "+- 20% M", Kind::Rkm}}},
    {"rkm_tolerance_lower_m", "1K0m", {{1000.0L, "+- 20% M", Kind::Rkm}}},
    {"rkm_milli_and_M", "4mM", {{0.004L, "+- 20% M", Kind::Rkm}}},
    {"rkm_lower_case", "4k7j", {{4700.0L, "+- 5% J", Kind::Rkm}}},
    {"rkm_fifteen_digits", "123456789012345R", {{123456789012345.0L, "", Kind::Rkm}}},
    {"rkm_leading_zeros", "04K7", {{4700.0L, "", Kind::Rkm}}},
    // Digits, then G (giga) is RKM, not EIA-96.
    {"rkm_01G_giga", "01G", {{1000000000.0L, "", Kind::Rkm}}},
    // NNR: RKM and EIA-96 both read it, RKM first.
    {"two_readings_47R", "47R", {{47.0L, "", Kind::Rkm}, {3.01L, "+- 1% F", Kind::Eia96}}},
    {"two_readings_10R", "10R", {{10.0L, "", Kind::Rkm}, {1.24L, "+- 1% F", Kind::Eia96}}},
    {"two_readings_01R", "01R", {{1.0L, "", Kind::Rkm}, {1.0L, "+- 1% F", Kind::Eia96}}},
    {"two_readings_96r", "96r", {{96.0L, "", Kind::Rkm}, {9.76L, "+- 1% F", Kind::Eia96}}},
    {"rkm_only_97R", "97R", {{97.0L, "", Kind::Rkm}}},
    {"rkm_only_00R", "00R", {{0.0L, "", Kind::Rkm}}},
    // EIA-96
    {"eia_01C", "01C", {{10000.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_68X", "68X", {{49.9L, "+- 1% F", Kind::Eia96}}},
    {"eia_85X", "85X", {{75.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_66B", "66B", {{4750.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_01Y", "01Y", {{1.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_01Z_lowest", "01Z", {{0.1L, "+- 1% F", Kind::Eia96}}},
    {"eia_96Z", "96Z", {{0.976L, "+- 1% F", Kind::Eia96}}},
    {"eia_96F_highest", "96F", {{97600000.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_01F", "01F", {{10000000.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_01A", "01A", {{100.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_01D", "01D", {{100000.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_01E", "01E", {{1000000.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_S_for_X", "01S", {{10.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_H_for_B", "01H", {{1000.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_lower_case", "66b", {{4750.0L, "+- 1% F", Kind::Eia96}}},
    {"eia_blanks", " 01C  ", {{10000.0L, "+- 1% F", Kind::Eia96}}},
    // Three and four digits
    {"three_472", "472", {{4700.0L, "", Kind::ThreeDigits}}},
    {"three_100", "100", {{10.0L, "", Kind::ThreeDigits}}},
    {"three_470", "470", {{47.0L, "", Kind::ThreeDigits}}},
    {"three_000", "000", {{0.0L, "", Kind::ThreeDigits}}},
    {"three_power_7", "997", {{990000000.0L, "", Kind::ThreeDigits}}},
    {"three_blanks", "  472 ", {{4700.0L, "", Kind::ThreeDigits}}},
    {"four_4701", "4701", {{4700.0L, "", Kind::FourDigits}}},
    {"four_1002", "1002", {{10000.0L, "", Kind::FourDigits}}},
    {"four_4992", "4992", {{49900.0L, "", Kind::FourDigits}}},
    {"four_0000", "0000", {{0.0L, "", Kind::FourDigits}}},
    {"four_power_7", "9997", {{9990000000.0L, "", Kind::FourDigits}}},
    {"four_power_0", "1000", {{100.0L, "", Kind::FourDigits}}},
    // Zero links
    {"jumper_0", "0", {{0.0L, "", Kind::Jumper}}},
    {"jumper_00", "00", {{0.0L, "", Kind::Jumper}}},
    {"jumper_blanks", " 0 ", {{0.0L, "", Kind::Jumper}}},
};

// Empty because the cases need no set-up; the class only carries the row to the test body through
// GetParam.
class ReadMarkingTable : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadMarkingTable, GivesEveryReadingInKindOrder)
{
    // Comparing whole vectors also catches a surplus reading, for instance an EIA-96 one for 97R,
    // whose number is past 96.
    EXPECT_EQ(ReadMarking(GetParam().code), GetParam().readings);
}

// The lambda names each test after its row, giving
// Codes/ReadMarkingTable.GivesEveryReadingInKindOrder/rkm_4K7 in place of a bare index, so a
// single row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Codes, ReadMarkingTable, testing::ValuesIn(kReadCases),
    [](const auto &row) { return std::string(row.param.name); });

struct UnreadCase
{
    const char *name;
    // A std::string rather than a char pointer, so that a row can hold a zero byte in the middle.
    std::string code;
};

// Spaces around a code are accepted, but a tab, a newline or a space inside it is not. Two
// literals are split on purpose: joined, the 7 after \x9A would be taken as another hex digit, and
// the 2 after \0 as another octal digit. The explicit length 4 keeps the zero byte; without it the
// string would end at "47", which is refused anyway as two digits, and the row would pass without
// testing the zero byte.
const UnreadCase kUnreadCases[] = {
    {"empty", ""},
    {"blanks", "    "},
    {"eia_00", "00C"},
    {"eia_97", "97C"},
    {"eia_unknown_letter", "01Q"},
    {"eia_two_letters", "01CC"},
    {"three_power_8", "108"},
    {"three_power_9", "479"},
    {"three_leading_zero", "047"},
    {"three_zeros_then_power_8", "008"},
    {"four_power_8", "1008"},
    {"four_power_9", "4999"},
    {"four_leading_zero", "0470"},
    {"five_digits", "47000"},
    {"two_digits", "47"},
    {"one_digit", "4"},
    {"three_zeros_and_blank_inside", "0 0"},
    {"inner_blank", "47 2"},
    {"tab", "\t472"},
    {"newline", "472\n"},
    {"sign", "-472"},
    {"decimal_comma", "4,7"},
    {"rkm_sixteen_digits", "1234567890123456R"},
    {"rkm_unknown_tolerance", "4K7X"},
    {"cyrillic_letter",
        "4\xD0\x9A"
        "7"},
    {"fullwidth_digits", "\xEF\xBC\x94\xEF\xBC\x97\xEF\xBC\x92"},
    {"lone_byte_ff", "\xFF"},
    {"latin1_byte", "47\xD2"},
    {"nul_byte",
        std::string("47\0"
                    "2",
            4)},
    {"long", std::string(5000, '4')},
    {"long_letters", std::string(5000, 'R')},
};

class UnreadMarkingTable : public testing::TestWithParam<UnreadCase>
{
};

TEST_P(UnreadMarkingTable, GivesNoReading)
{
    // Refusal is an empty vector, not an exception: a throw here would fail the test as well.
    EXPECT_TRUE(ReadMarking(GetParam().code).empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, UnreadMarkingTable, testing::ValuesIn(kUnreadCases),
    [](const auto &row) { return std::string(row.param.name); });

TEST(MarkingKindName, NamesEachKind)
{
    // These are exact texts, the Polish ones included, so rewording a kind name means changing
    // this test too.
    EXPECT_EQ(MarkingKindName(Kind::Rkm), "RKM");
    EXPECT_EQ(MarkingKindName(Kind::Eia96), "EIA-96");
    EXPECT_EQ(MarkingKindName(Kind::ThreeDigits), "3 cyfry");
    EXPECT_EQ(MarkingKindName(Kind::FourDigits), "4 cyfry");
    EXPECT_EQ(MarkingKindName(Kind::Jumper), "zworka");
}

TEST(UnknownMarkingMessage, QuotesTheCodeAsTyped)
{
    // The leading blank must survive into the message, even though ReadMarking accepts blanks
    // around a code.
    EXPECT_EQ(UnknownMarkingMessage(" 4K7X"),
        "Nieznany kod ' 4K7X': oczekiwany kod RKM (4K7), EIA-96 (01C) albo 3 lub 4 cyfry (472, "
        "4701).");
}

struct WriteCase
{
    const char *name;
    Extended ohms;
    const char *tol;
    // The rows list rkm, smd3, smd4 and eia96 in that order; an empty string means the value can't
    // be written in that format.
    Markings markings;
};

// A marking is given only when it states the value exactly. 4750 needs three digits, so smd3 is
// empty while smd4 is 4751 (475 x 10). The power stops at 7: 1000000000 would need 10 x 10^8 in
// three digits but fits four as 1007. Below one ohm R leads, and 0.0047 has too many decimals for
// R and three digits. RKM runs from 0.001 to below 10^15 with at most 15 decimals. Values are
// rounded to 15 digits first, so 4699.99999999999999 gives 4K7.
const WriteCase kWriteCases[] = {
    {"zero", 0.0L, "", {"0R0", "000", "0000", ""}},
    {"zero_has_no_tolerance_letter", 0.0L, "+- 5% J", {"0R0", "000", "0000", ""}},
    {"negative_zero", -0.0L, "", {"0R0", "000", "0000", ""}},
    {"denormal_shows_as_zero", 1e-4940L, "", {"0R0", "000", "0000", ""}},
    {"negative", -47.0L, "+- 5% J", {"", "", "", ""}},
    {"negative_small", -0.00001L, "", {"", "", "", ""}},
    {"k_4700", 4700.0L, "", {"4K7", "472", "4701", ""}},
    {"k_47000", 47000.0L, "", {"47K", "473", "4702", ""}},
    {"r_470", 470.0L, "", {"470R", "471", "4700", ""}},
    {"one", 1.0L, "", {"1R0", "1R0", "1R00", "01Y"}},
    {"thousand", 1000.0L, "", {"1K0", "102", "1001", "01B"}},
    {"ten", 10.0L, "", {"10R", "100", "10R0", "01X"}},
    {"hundred", 100.0L, "", {"100R", "101", "1000", "01A"}},
    {"ten_thousand", 10000.0L, "", {"10K", "103", "1002", "01C"}},
    {"hundred_thousand", 100000.0L, "", {"100K", "104", "1003", "01D"}},
    {"million", 1000000.0L, "", {"1M0", "105", "1004", "01E"}},
    {"ten_million_eia_F", 10000000.0L, "", {"10M", "106", "1005", "01F"}},
    {"hundred_million_past_F", 100000000.0L, "", {"100M", "107", "1006", ""}},
    {"k_4750", 4750.0L, "", {"4K75", "", "4751", "66B"}},
    {"fractional_49_9", 49.9L, "", {"49R9", "", "49R9", "68X"}},
    {"e96_75", 75.0L, "", {"75R", "750", "75R0", "85X"}},
    {"e96_highest_976_F", 97600000.0L, "", {"97M6", "", "9765", "96F"}},
    {"e96_highest_Z", 0.976L, "", {"R976", "", "R976", "96Z"}},
    {"e96_lowest_Z", 0.1L, "", {"R10", "R10", "R100", "01Z"}},
    {"e96_3_01", 3.01L, "", {"3R01", "", "3R01", "47Y"}},
    {"below_one_R47", 0.47L, "", {"R47", "R47", "R470", ""}},
    {"below_one_R047", 0.047L, "", {"R047", "", "R047", ""}},
    {"below_one_R05", 0.05L, "", {"R05", "R05", "R050", ""}},
    {"below_one_R50", 0.5L, "", {"R50", "R50", "R500", ""}},
    {"below_one_R300", 0.3L, "", {"R30", "R30", "R300", ""}},
    {"below_one_R001", 0.001L, "", {"R001", "", "R001", ""}},
    {"below_one_R005", 0.005L, "", {"R005", "", "R005", ""}},
    {"below_one_R0047", 0.0047L, "", {"R0047", "", "", ""}},
    {"below_milli_nothing", 0.0009L, "", {"", "", "", ""}},
    {"r_4_7", 4.7L, "", {"4R7", "4R7", "4R70", ""}},
    {"smd3_power_7", 990000000.0L, "", {"990M", "997", "9906", ""}},
    {"smd3_no_power_8", 1000000000.0L, "", {"1G0", "", "1007", ""}},
    {"smd4_power_7", 9990000000.0L, "", {"9G99", "", "9997", ""}},
    {"smd4_no_power_8", 10000000000.0L, "", {"10G", "", "", ""}},
    {"three_digits_not_smd3", 4.75L, "", {"4R75", "", "4R75", "66Y"}},
    {"four_digits_rkm_only", 4753.0L, "", {"4K753", "", "", ""}},
    {"tera", 2200000000000.0L, "", {"2T2", "", "", ""}},
    {"fifteen_digits", 999999999999999.0L, "", {"999T999999999999", "", "", ""}},
    {"fifteen_digits_mixed", 123456789012345.0L, "", {"123T456789012345", "", "", ""}},
    {"thousand_tera_nothing", 1e15L, "", {"", "", "", ""}},
    {"fifteen_decimals", 0.123456789012345L, "", {"R123456789012345", "", "", ""}},
    {"sixteen_decimals_nothing", 0.0123456789012345L, "", {"", "", "", ""}},
    {"rounded_to_fifteen_digits", 4699.99999999999999L, "", {"4K7", "472", "4701", ""}},
    {"infinity", std::numeric_limits<Extended>::infinity(), "", {"", "", "", ""}},
    {"nan", std::numeric_limits<Extended>::quiet_NaN(), "", {"", "", "", ""}},
};

class MarkingsOfTable : public testing::TestWithParam<WriteCase>
{
};

TEST_P(MarkingsOfTable, WritesTheFourMarkings)
{
    const WriteCase &c = GetParam();
    const Markings markings = MarkingsOf(c.ohms, c.tol);
    // Four separate non-fatal checks instead of one on the whole struct: a failure names the wrong
    // marking, and the others are still checked.
    EXPECT_EQ(markings.rkm, c.markings.rkm);
    EXPECT_EQ(markings.smd3, c.markings.smd3);
    EXPECT_EQ(markings.smd4, c.markings.smd4);
    EXPECT_EQ(markings.eia96, c.markings.eia96);
}

INSTANTIATE_TEST_SUITE_P(Values, MarkingsOfTable, testing::ValuesIn(kWriteCases),
    [](const auto &row) { return std::string(row.param.name); });

struct ToleranceLetterCase
{
    const char *name;
    const char *tol;
    const char *rkm;
};

// The same tolerance comes in two spellings, with a decimal comma (0,5%) and with a point (0.5%),
// and both must give the letter. The whole text has to match: a lower-case j, a leading blank or a
// bare J adds nothing, and the code is still written without a letter.
const ToleranceLetterCase kToleranceLetterCases[] = {
    {"item_K", "+- 10% K", "4K7K"},
    {"item_J", "+- 5% J", "4K7J"},
    {"item_F", "+- 1% F", "4K7F"},
    {"item_G", "+- 2% G", "4K7G"},
    {"item_D", "+- 0,5% D", "4K7D"},
    {"item_C", "+- 0,25% C", "4K7C"},
    {"item_B", "+- 0,10% B", "4K7B"},
    {"item_A", "+- 0,05% A", "4K7A"},
    {"band_D", "+- 0.5% D", "4K7D"},
    {"band_C", "+- 0.25% C", "4K7C"},
    {"band_B", "+- 0.10% B", "4K7B"},
    {"band_A", "+- 0.05% A", "4K7A"},
    {"three_bands_M", "+- 20% M", "4K7M"},
    {"empty", "", "4K7"},
    {"lower_case_letter", "+- 5% j", "4K7"},
    {"leading_blank", " +- 5% J", "4K7"},
    {"letter_alone", "J", "4K7"},
    {"other_text", "5%", "4K7"},
};

class RkmToleranceLetterTable : public testing::TestWithParam<ToleranceLetterCase>
{
};

TEST_P(RkmToleranceLetterTable, FollowsTheCodeOnlyForAKnownTolerance)
{
    const Markings markings = MarkingsOf(4700.0L, GetParam().tol);
    EXPECT_EQ(markings.rkm, GetParam().rkm);
    EXPECT_EQ(markings.smd3, "472"); // the SMD codes carry no tolerance
}

INSTANTIATE_TEST_SUITE_P(Tol, RkmToleranceLetterTable, testing::ValuesIn(kToleranceLetterCases),
    [](const auto &row) { return std::string(row.param.name); });

// Every code of three or four digits reads to a value whose own marking of that size is the
// same code (the all-zero codes aside, which are written once).
TEST(MarkingsRoundTrip, EveryDigitCodeIsWrittenBackAsRead)
{
    // Starts at 100 because codes with a leading zero, such as 047 or 0470, are refused.
    for (int code = 100; code <= 9999; ++code) {
        // Each number gives itself and its first three digits, so 4701 tests "4701" and "470".
        // Below 1000 the two texts are equal, and the three-digit codes come round again later;
        // the repetition is harmless.
        for (const std::string &text : {std::to_string(code), std::to_string(code).substr(0, 3)}) {
            const std::vector<MarkingReading> readings = ReadMarking(text);
            // The last digit is the power of ten, and 8 and 9 are not accepted. Comparing
            // characters works because the digits are consecutive in the character set.
            const bool refused = text.back() > '7';
            // ASSERT, not EXPECT: it leaves the test before front() could be called on an empty
            // vector.
            ASSERT_EQ(readings.size(), refused ? 0u : 1u) << text;
            if (refused)
                continue;
            const Markings markings = MarkingsOf(readings.front().ohms, "");
            // The text's length picks the field to compare. "4701" reads as 470 x 10 = 4700 and is
            // written back as 4701, while "470" reads as 47 and comes back as 470.
            EXPECT_EQ(text.size() == 3 ? markings.smd3 : markings.smd4, text);
        }
    }
}

TEST(MarkingsRoundTrip, EveryEia96CodeIsWrittenBackAsRead)
{
    for (int index = 1; index <= 96; ++index) {
        // S and H are left out because they read as X and B and would be written back as those
        // letters. R is left out because NNR has two readings, which would break the check for
        // exactly one.
        for (const char letter : {'Z', 'Y', 'X', 'A', 'B', 'C', 'D', 'E', 'F'}) {
            // Builds both digits by hand to keep the leading zero: index 7 gives '0' and '7'. The
            // casts are needed because the sums are int, and narrowing them to char inside braces
            // is an error.
            const std::string code = {
                static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10), letter};
            const std::vector<MarkingReading> readings = ReadMarking(code);
            ASSERT_EQ(readings.size(), 1u) << code;
            // No two pairs share a value, since the three-digit values run from 100 to 976 and
            // each letter moves them by a power of ten. That is why the exact code can be expected
            // back: 66B reads as 4750 and returns as 66B.
            EXPECT_EQ(MarkingsOf(readings.front().ohms, "").eia96, code);
        }
    }
}

// The markings of the fields as the window shows them: Opor read as the field reads it, and why
// there is none.
struct FieldsCase
{
    const char *name;
    // Text as typed, with a decimal comma; an RKM code such as 4K7 is accepted too.
    const char *opor;
    const char *tol;
    Markings markings;
    // Empty when there is at least one marking; otherwise the message that explains their absence.
    const char *none;
};

// A negative value has its own message, while values too small (0,0001) and too large (1E16) share
// one. Zero counts as having markings, and its tolerance is dropped.
const FieldsCase kFieldsCases[] = {
    {"number_with_tolerance", "4700", "+- 5% J", {"4K7J", "472", "4701", ""}, ""},
    {"rkm_code_typed", "4K7", "", {"4K7", "472", "4701", ""}, ""},
    {"comma_decimal", "49,9", "", {"49R9", "", "49R9", "68X"}, ""},
    {"zero", "0", "+- 5% J", {"0R0", "000", "0000", ""}, ""},
    {"negative", "-47", "", {}, "Wartość ujemna nie ma oznaczeń."},
    {"below_every_code", "0,0001", "", {}, "Ta wartość nie ma żadnego z tych oznaczeń."},
    {"past_every_code", "1E16", "", {}, "Ta wartość nie ma żadnego z tych oznaczeń."},
};

class MarkingsOfFieldsTable : public testing::TestWithParam<FieldsCase>
{
};

TEST_P(MarkingsOfFieldsTable, ReadsOporAndSaysWhyThereIsNone)
{
    const FieldMarkings fields = MarkingsOfFields(GetParam().opor, GetParam().tol, U',');
    // The {} rows stand for four empty markings, so this also checks that nothing is written
    // alongside a message.
    EXPECT_EQ(fields.markings, GetParam().markings);
    EXPECT_EQ(fields.none, GetParam().none);
}

INSTANTIATE_TEST_SUITE_P(Fields, MarkingsOfFieldsTable, testing::ValuesIn(kFieldsCases),
    [](const auto &row) { return std::string(row.param.name); });

TEST(MarkingsOfFields, ATextThatIsNoResistanceGivesTheFieldsError)
{
    // 4K7J is a valid marking for ReadMarking, but the field takes no tolerance letter, so here it
    // is an error like any other text.
    for (const char *opor : {"abc", "", "4K7J"}) {
        try {
            // The result is dropped because only the throw matters. Reaching the next line means
            // nothing was thrown; ADD_FAILURE records that and lets the loop go on to the other
            // texts.
            MarkingsOfFields(opor, "", U',');
            ADD_FAILURE() << "no error for '" << opor << "'";
        } catch (const ConversionError &e) {
            // Caught by hand rather than with EXPECT_THROW so that the message can be compared. It
            // quotes the text as typed, so an empty field gives a pair of quotes with nothing
            // between them.
            EXPECT_EQ(
                e.message(), "'" + std::string(opor) + "' is not a valid floating point value");
        }
    }
}

// What "Użyj" and "uzyj" type: the value as the field writes numbers, the stated tolerance.
TEST(TextsOfReading, WritesTheValueWithTheSeparatorAndKeepsTheTolerance)
{
    const ReadingTexts eia = TextsOfReading({3.01L, "+- 1% F", Kind::Eia96}, U',');
    EXPECT_EQ(eia.opor, "3,01");
    EXPECT_EQ(eia.tol, "+- 1% F");
    // A whole number gets neither a separator nor trailing zeros, and an empty tolerance stays
    // empty.
    const ReadingTexts rkm = TextsOfReading({4700.0L, "", Kind::Rkm}, U'.');
    EXPECT_EQ(rkm.opor, "4700");
    EXPECT_EQ(rkm.tol, "");
}

struct UnitCase
{
    const char *name;
    Extended ohms;
    DecimalSeparator separator;
    const char *text;
};

// The prefix follows the size of the value without its sign, so -4700 is -4,7 kΩ. Past tera there
// is no larger prefix and the number grows instead: 4.7e15 is 4700 TΩ. Rounding to 15 digits comes
// before the choice of prefix: 999.9999999999999 has 16 digits, becomes 1000 and must show as 1
// kΩ, not 1000 Ω. Zero takes no prefix.
const UnitCase kUnitCases[] = {
    {"ohms_47", 47.0L, U',', "47 Ω"},
    {"ohms_3_01", 3.01L, U',', "3,01 Ω"},
    {"ohms_1", 1.0L, U',', "1 Ω"},
    {"ohms_999", 999.0L, U',', "999 Ω"},
    {"kilo_4_7", 4700.0L, U',', "4,7 kΩ"},
    {"kilo_point", 4700.0L, U'.', "4.7 kΩ"},
    {"kilo_1", 1000.0L, U',', "1 kΩ"},
    {"mega_2_2", 2200000.0L, U',', "2,2 MΩ"},
    {"giga_9_99", 9990000000.0L, U',', "9,99 GΩ"},
    {"tera_1", 1e12L, U',', "1 TΩ"},
    {"past_tera", 4.7e15L, U',', "4700 TΩ"},
    {"milli_4_7", 0.0047L, U',', "4,7 mΩ"},
    {"milli_470", 0.47L, U',', "470 mΩ"},
    {"milli_1", 0.001L, U',', "1 mΩ"},
    {"micro_4_7", 0.0000047L, U',', "4,7 µΩ"},
    {"zero", 0.0L, U',', "0 Ω"},
    {"negative", -4700.0L, U',', "-4,7 kΩ"},
    {"fifteen_digits", 4712.34567890123L, U',', "4,71234567890123 kΩ"},
    {"rounding_carries_to_kilo", 999.9999999999999L, U',', "1 kΩ"},
};

class OhmsWithUnitTable : public testing::TestWithParam<UnitCase>
{
};

TEST_P(OhmsWithUnitTable, WritesTheValueWithItsPrefix)
{
    // The separator changes only the decimal sign, as the kilo_4_7 and kilo_point rows show with
    // 4,7 and 4.7 for the same value.
    EXPECT_EQ(OhmsWithUnit(GetParam().ohms, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, OhmsWithUnitTable, testing::ValuesIn(kUnitCases),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace

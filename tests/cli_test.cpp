// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// pasmik-cli: the output contract for four, five and six bands, the nearest-value step, the
// markings steps, the error lines and the usage errors, in process and through the real binary.
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Feeds command lines to the program and checks its exit status, standard output and standard
// error. runCli calls run() in process with string streams, while runBinary starts the built
// program through a shell; both return the same struct, so their tests read alike. Single
// scenarios are plain tests, and larger groups are tables of cases, where a parameterised test
// runs one row's arguments and compares the output with that row's text. Steps print as they run
// and the final state follows, so some tests compare only the part cut out by linesBeforeState.
struct Result
{
    int status;
    std::string out;
    std::string err;
};

// The default point keeps the expected texts independent of the machine's locale. A --separator
// option in args wins over localeSeparator: tests that pass a comma that way get a comma although
// the default here is a point. The arguments start with the first real one, without a program
// name.
Result runCli(const std::vector<std::string> &args, DecimalSeparator localeSeparator = U'.')
{
    std::ostringstream out, err;
    const int status = run(args, out, err, localeSeparator);
    return {status, out.str(), err.str()};
}

// Colours are hexadecimal with blue first and red last, so gold 03BAEF has red EF, green BA and
// blue 03. The k line holds question marks because no conversion has run yet, even though Opor
// already shows 0.
const char *const kStartUpState = "p1=000000\n"
                                  "p2=000000\n"
                                  "p3=000000\n"
                                  "p4=03BAEF\n"
                                  "c1=Czarny\n"
                                  "c2=Czarny\n"
                                  "c3=Czarny\n"
                                  "c4=Złoty\n"
                                  "FirstDigit=0\n"
                                  "SecondDigit=0\n"
                                  "Multiplier=1\n"
                                  "ToleranceText=+- 5% J\n"
                                  "Opor=0\n"
                                  "Tol=\n"
                                  "k=??? k\n";

TEST(Cli, WithoutStepsPrintsTheStartUpState)
{
    const Result r = runCli({});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kStartUpState);
    EXPECT_EQ(r.err, "");
}

TEST(Cli, ResistanceToColourExample)
{
    // 4700 becomes the digits 4 and 7 with multiplier 100. Tol repeats the typed text with its
    // comma, while ToleranceText comes from the band and keeps a point, so the two lines differ
    // here on purpose of the contract, not of the separator alone.
    const Result r
        = runCli({"--separator", ",", "opor", "4700", "tol", "+- 0,25% C", "to-colours"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
        "p1=00FFFF\n"
        "p2=800080\n"
        "p3=0000FF\n"
        "p4=FF0000\n"
        "c1=Żółty\n"
        "c2=Fioletowy\n"
        "c3=Czerwony\n"
        "c4=Niebieski\n"
        "FirstDigit=4\n"
        "SecondDigit=7\n"
        "Multiplier=100\n"
        "ToleranceText=+- 0.25% C\n"
        "Opor=4700\n"
        "Tol=+- 0,25% C\n"
        "k=4,7 k\n");
}

TEST(Cli, ColourToResistanceWritesTheFieldsAndPrintsTheMultiplierWithAPoint)
{
    // On a digit band the colour code is the digit plus two: 6 gives 4 and 9 gives 7. On the
    // multiplier band code 0 is silver, 0.01, so the result is 47 * 0.01 = 0,47.
    const Result r = runCli(
        {"kolor", "1", "6", "kolor", "2", "9", "kolor", "3", "0", "kolor", "4", "7", "to-ohms"},
        U',');
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Multiplier=0.01\n"), std::string::npos) << r.out;
    // Numbers in Opor and k follow the separator, but to-ohms copies the tolerance band's own text
    // into Tol, and that text keeps its point.
    EXPECT_NE(r.out.find("Opor=0,47\nTol=+- 0.5% D\nk=0,00047 k\n"), std::string::npos) << r.out;
}

TEST(Cli, EachFailedStepPrintsAnErrorLineWhereItHappensAndTheRunGoesOn)
{
    // Three conversions fail for different reasons: a text that is no number, a number too large,
    // and one under the four-band minimum of 0,1. The fourth, 47, succeeds, which shows that a
    // failure neither stops the run nor changes the exit status.
    const Result r = runCli({"opor", "abc", "to-colours", "opor", "1E0500", "to-colours", "opor",
                                "0,01", "to-colours", "opor", "47", "to-colours"},
        U',');
    EXPECT_EQ(r.status, 0);
    const std::string expectedStart
        = "error='abc' is not a valid floating point value.\n"
          "error=Floating point overflow.\n"
          "error=Wartości '0,01' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)\n"
          "p1=00FFFF\np2=800080\np3=000000\n";
    // Comparing one unbroken prefix proves the order as well as the texts: three error lines and
    // then the state at once, already with the colours of 47 (yellow, violet, black).
    EXPECT_EQ(r.out.substr(0, expectedStart.size()), expectedStart);
}

// Grey and silver are told apart on the resistor: grey is the darker one.
TEST(Cli, GreyAndSilverBandsPrintDifferentColours)
{
    // Code 10 is grey and code 0 is silver. Band 2 is not picked and stays black, so the four
    // colour lines can be compared as one block.
    const Result r = runCli({"kolor", "1", "10", "kolor", "3", "0", "kolor", "4", "10"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("p1=808080\np2=000000\np3=C0C0C0\np4=808080\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("ToleranceText=+- 0.05% A\n"), std::string::npos) << r.out;
}

TEST(Cli, KolorIgnoresWhatTheBandDoesNotAccept)
{
    // Silver is no digit, band -7 does not exist, and 255 is a well-formed code with no colour
    // behind it. These picks are ignored with status 0, whereas code 256 is a usage error. A
    // single plus sign is accepted for both numbers, so the last pick works.
    const Result r
        = runCli({"kolor", "1", "0", "kolor", "-7", "3", "kolor", "4", "255", "kolor", "+3", "+1"});
    EXPECT_EQ(r.status, 0);
    // Only the last step changes anything: gold on band 3.
    EXPECT_NE(r.out.find("p3=03BAEF\n"), std::string::npos) << r.out;
    // Band 1 is still black, so the silver pick did not reach it. Gold on band 3 then gives the
    // multiplier 0.1.
    EXPECT_NE(r.out.find("c1=Czarny\n"), std::string::npos);
    EXPECT_NE(r.out.find("Multiplier=0.1\n"), std::string::npos);
}

TEST(Cli, WithoutSeparatorTheLocaleDecides)
{
    // No --separator is passed, so the second argument of runCli takes effect. The separator
    // governs reading and writing alike: 4,7 is understood as a number and k comes out as 0,0047.
    EXPECT_NE(
        runCli({"opor", "4,7", "to-colours"}, U',').out.find("k=0,0047 k"), std::string::npos);
    EXPECT_NE(
        runCli({"opor", "4.7", "to-colours"}, U'.').out.find("k=0.0047 k"), std::string::npos);
}

TEST(Cli, EmptyTextsAreSteps)
{
    // An empty argument still counts as the text of its step. If it were skipped, opor would
    // swallow the word tol and the rest of the line would be read differently.
    const Result r = runCli({"opor", "", "tol", "", "to-colours"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "error='' is not a valid floating point value.");
}

TEST(Cli, HelpPrintsTheUsage)
{
    const Result r = runCli({"--help"});
    EXPECT_EQ(r.status, 0);
    // With start position 0, rfind can match only at the beginning, so this checks that the help
    // opens with the usage line.
    EXPECT_EQ(r.out.rfind("Użycie: pasmik-cli [--separator ZNAK] [KROK]...\n", 0), 0u);
    EXPECT_EQ(r.err, "");
}

// The version comes first, like --help: an invocation with it runs no step.
TEST(Cli, VersionPrintsTheProjectVersionAlone)
{
    // The second list puts a valid option before --version and steps after it. Had opor abc and
    // to-colours run, an error line and the state would have been printed.
    for (const std::vector<std::string> &args : {std::vector<std::string> {"--version"},
             {"--separator", ",", "--version", "opor", "abc", "to-colours"}}) {
        const Result r = runCli(args);
        EXPECT_EQ(r.status, 0);
        // Adjacent string literals are joined by the compiler, so PASMIK_PROJECT_VERSION has to be
        // defined as a quoted string.
        EXPECT_EQ(r.out, "pasmik-cli " PASMIK_PROJECT_VERSION "\n");
        EXPECT_EQ(r.err, "");
    }
}

// The name becomes the suffix of the GoogleTest test name. It must be unique within its table and
// made of ASCII letters, digits and underscores, which holds for the other case structs too.
struct UsageCase
{
    const char *name;
    std::vector<std::string> args;
};

// Arguments are checked as a whole before a step runs: in valid_steps_before_a_bad_one the failing
// opor abc prints no error line because bogus comes later. Options must stand before the first
// step. The 32-bit rows use 2147483648, one above the largest signed value. Counts for paski and
// uzyj must be plain digits without sign or leading zero, which is stricter than the band number
// of kolor.
const UsageCase kUsageErrors[] = {
    {"unknown_step", {"to-ohms", "paint"}},
    {"unknown_option", {"--colour", "1"}},
    {"separator_after_a_step", {"to-ohms", "--separator", ","}},
    {"separator_missing", {"--separator"}},
    {"separator_of_two_characters", {"--separator", ",,"}},
    {"separator_empty", {"--separator", ""}},
    {"separator_a_digit", {"--separator", "7"}},
    {"separator_invalid_utf8", {"--separator", "\xC4"}},
    {"kolor_without_arguments", {"kolor"}},
    {"kolor_without_code", {"kolor", "1"}},
    {"band_not_a_number", {"kolor", "x", "2"}},
    {"band_beyond_32_bits", {"kolor", "2147483648", "2"}},
    {"band_with_two_signs", {"kolor", "--1", "2"}},
    {"band_a_lone_sign", {"kolor", "+", "2"}},
    {"code_negative", {"kolor", "1", "-1"}},
    {"code_above_255", {"kolor", "1", "256"}},
    {"code_huge", {"kolor", "1", "99999999999999999999999"}},
    {"code_with_space", {"kolor", "1", " 2"}},
    {"opor_without_text", {"opor"}},
    {"tol_without_text", {"to-ohms", "tol"}},
    {"text_with_a_line_break", {"opor", "4\n7"}},
    {"text_invalid_utf8", {"tol", "\xFF"}},
    {"version_after_a_step", {"to-ohms", "--version"}},
    {"valid_steps_before_a_bad_one", {"opor", "abc", "to-colours", "bogus"}},
    {"paski_without_count", {"paski"}},
    {"paski_leading_zero", {"paski", "05"}},
    {"paski_plus_sign", {"paski", "+5"}},
    {"paski_with_a_fraction", {"paski", "5.0"}},
    {"paski_two", {"paski", "2"}},
    {"paski_seven", {"paski", "7"}},
    {"paski_empty", {"paski", ""}},
    {"paski_with_space", {"paski", "5 "}},
    {"szereg_lower_case", {"szereg", "e24"}},
    {"szereg_no_such_series", {"szereg", "E5"}},
    {"szereg_empty_word", {"opor", "47", "szereg", ""}},
    {"szereg_then_an_option", {"szereg", "--help"}},
    {"szereg_then_a_number", {"szereg", "4700"}},
    {"twr_without_text", {"paski", "6", "twr"}},
    {"twr_with_a_line_break", {"twr", "10\rppm/K"}},
    {"twr_invalid_utf8", {"twr", "\xC3"}},
    {"kod_without_text", {"opor", "47", "kod"}},
    {"kod_with_a_line_break", {"kod", "4K7\n"}},
    {"kod_invalid_utf8", {"kod", "4K\xFF"}},
    {"uzyj_without_number", {"kod", "47R", "uzyj"}},
    {"uzyj_zero", {"uzyj", "0"}},
    {"uzyj_leading_zero", {"uzyj", "01"}},
    {"uzyj_plus_sign", {"uzyj", "+1"}},
    {"uzyj_negative", {"uzyj", "-1"}},
    {"uzyj_beyond_32_bits", {"uzyj", "2147483648"}},
    {"uzyj_huge", {"uzyj", "99999999999999999999999"}},
    {"uzyj_empty", {"uzyj", ""}},
    {"uzyj_with_space", {"uzyj", "1 "}},
    {"uzyj_a_word", {"uzyj", "jeden"}},
    {"uzyj_a_step_name", {"uzyj", "kod", "47R"}},
    {"oznaczenia_takes_no_argument", {"oznaczenia", "4700"}},
};

class CliUsageError : public testing::TestWithParam<UsageCase>
{
};

TEST_P(CliUsageError, ExitsTwoWithOneLineOnStandardErrorAndNothingOnStandardOutput)
{
    const Result r = runCli(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // This must stop the test. For an empty text find returns npos and size() - 1 wraps round to
    // the same value, so the comparison below would pass without any message having been printed.
    ASSERT_FALSE(r.err.empty());
    // The first line break has to be the last character, which means exactly one line, properly
    // ended.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

// The generator turns the row's name into the test name; without it GoogleTest would number the
// rows, and inserting a row would rename the ones after it.
INSTANTIATE_TEST_SUITE_P(Cases, CliUsageError, testing::ValuesIn(kUsageErrors),
    [](const auto &row) { return std::string(row.param.name); });

// --- five and six bands, the coefficient and the nearest standard value ---

// Three bands: no tolerance band and no tolerance line; "Kolor -> Oporność" writes +-20 %.
TEST(Cli, ThreeBandsPrintTwelveLines)
{
    // The last pick aims at band 4, which does not exist with three bands, and is ignored. The
    // twelve lines are three colours, three names, two digits, the multiplier, Opor, Tol and k.
    const Result r = runCli({"--separator", ",", "paski", "3", "kolor", "1", "6", "kolor", "2", "9",
        "kolor", "3", "0", "kolor", "4", "4", "to-ohms"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
        "p1=00FFFF\n"
        "p2=800080\n"
        "p3=C0C0C0\n"
        "c1=Żółty\n"
        "c2=Fioletowy\n"
        "c3=Srebrny\n"
        "FirstDigit=4\n"
        "SecondDigit=7\n"
        "Multiplier=0.01\n"
        "Opor=0,47\n"
        "Tol=+- 20% M\n"
        "k=0,00047 k\n");
    EXPECT_EQ(r.err, "");
}

struct ThreeBandsCase
{
    const char *name;
    std::vector<std::string> args; // after "paski 3"
    const char *lines;             // expected to appear in the output as they are
};

// Three bands leave the hidden tolerance band alone. In tol_is_not_read a typed 1% does not reach
// it, so going back to four bands still shows gold. In the last row to-ohms writes 20% into Tol,
// yet the fourth band keeps its 5%. In below_the_range the state directly after the error still
// has black on band 1.
const ThreeBandsCase kThreeBandsCases[] = {
    {"to_colours", {"opor", "4700", "to-colours"},
        "p1=00FFFF\np2=800080\np3=0000FF\nc1=Żółty\nc2=Fioletowy\nc3=Czerwony\n"},
    {"rkm_to_colours", {"opor", "2M2", "to-colours"}, "p1=0000FF\np2=0000FF\np3=008000\n"},
    {"tol_is_not_read", {"tol", "+- 1% F", "opor", "47", "to-colours", "paski", "4"},
        "p4=03BAEF\nc1=Żółty\nc2=Fioletowy\nc3=Czarny\nc4=Złoty\n"},
    {"below_the_range", {"opor", "0,05", "to-colours"},
        "error=Wartości '0,05' nie da się zapisać trzema paskami (zakres od 0,1 Ω do 990 MΩ)\n"
        "p1=000000\n"},
    {"above_the_range", {"opor", "1000000000", "to-colours"},
        "error=Wartości '1000000000' nie da się zapisać trzema paskami (zakres od 0,1 Ω do 990 "
        "MΩ)\n"},
    {"kod_and_uzyj", {"kod", "4K7M", "uzyj", "1", "to-colours"},
        "p3=0000FF\nc1=Żółty\nc2=Fioletowy\nc3=Czerwony\nFirstDigit=4\nSecondDigit=7\n"
        "Multiplier=100\nOpor=4700\nTol=+- 20% M\n"},
    {"markings_with_twenty_percent", {"to-ohms", "opor", "4700", "oznaczenia"},
        "RKM=4K7M\nSMD3=472\nSMD4=4701\nEIA96=\n"},
    {"back_to_four_shows_the_kept_tolerance_band", {"to-ohms", "paski", "4"},
        "ToleranceText=+- 5% J\nOpor=0\nTol=+- 20% M\n"},
};

class CliThreeBands : public testing::TestWithParam<ThreeBandsCase>
{
};

TEST_P(CliThreeBands, ReadsAndWritesTwoDigitsAndAMultiplier)
{
    // The separator option has to come before the first step, so this prefix goes in front of the
    // row's own arguments. The expected texts in the table therefore use a comma.
    std::vector<std::string> args = {"--separator", ",", "paski", "3"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Result r = runCli(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(GetParam().lines), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CliThreeBands, testing::ValuesIn(kThreeBandsCases),
    [](const auto &row) { return std::string(row.param.name); });

TEST(Cli, FiveBandsPrintEighteenLines)
{
    // Three digits and a multiplier hold 475 * 10 = 4750, so the final 5 of 4755 is lost on the
    // bands. Opor keeps the typed text, and k is taken from that number, not from the bands, hence
    // 4,755.
    const Result r = runCli(
        {"--separator", ",", "paski", "5", "opor", "4755", "tol", "+- 1% F", "to-colours"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
        "p1=00FFFF\n"
        "p2=800080\n"
        "p3=008000\n"
        "p4=000080\n"
        "p5=000080\n"
        "c1=Żółty\n"
        "c2=Fioletowy\n"
        "c3=Zielony\n"
        "c4=Brązowy\n"
        "c5=Brązowy\n"
        "FirstDigit=4\n"
        "SecondDigit=7\n"
        "ThirdDigit=5\n"
        "Multiplier=10\n"
        "ToleranceText=+- 1% F\n"
        "Opor=4755\n"
        "Tol=+- 1% F\n"
        "k=4,755 k\n");
    EXPECT_EQ(r.err, "");
}

TEST(Cli, SixBandsPrintTwentyTwoLines)
{
    // Brown, black, black, red, brown, red picked from the left.
    const Result r = runCli({"paski", "6", "kolor", "1", "3", "kolor", "3", "2", "kolor", "4", "4",
                                "kolor", "5", "3", "kolor", "6", "4", "twr", "1 ppm/K", "to-ohms"},
        U',');
    // The coefficient typed as 1 ppm/K does not survive: to-ohms writes the text of band 6, where
    // red means 50 ppm/K, into Twr.
    EXPECT_EQ(r.status, 0);
    // Band 2 was not picked and contributes its start-up 0, so the digits are 1, 0, 0 and the
    // value is 100 * 100 = 10000. The tolerance and the coefficient come from bands 5 and 6.
    EXPECT_EQ(r.out,
        "p1=000080\n"
        "p2=000000\n"
        "p3=000000\n"
        "p4=0000FF\n"
        "p5=000080\n"
        "p6=0000FF\n"
        "c1=Brązowy\n"
        "c2=Czarny\n"
        "c3=Czarny\n"
        "c4=Czerwony\n"
        "c5=Brązowy\n"
        "c6=Czerwony\n"
        "FirstDigit=1\n"
        "SecondDigit=0\n"
        "ThirdDigit=0\n"
        "Multiplier=100\n"
        "ToleranceText=+- 1% F\n"
        "CoefficientText=50 ppm/K\n"
        "Opor=10000\n"
        "Tol=+- 1% F\n"
        "Twr=50 ppm/K\n"
        "k=10 k\n");
}

TEST(Cli, SwitchingTheCountBackGivesTheSameOutput)
{
    EXPECT_EQ(runCli({"paski", "6", "paski", "5", "paski", "4"}).out, kStartUpState);
    // The picks differ from the start-up colours and the typed texts are not converted, so a count
    // change that reset a band or a text shown with four bands would alter the output. The
    // expected result is the same run without the changes.
    const std::vector<std::string> picks = {"kolor", "1", "6", "kolor", "2", "9", "kolor", "3", "4",
        "kolor", "4", "3", "opor", "12", "tol", "x", "twr", "y"};
    std::vector<std::string> switched = picks;
    switched.insert(switched.end(), {"paski", "5", "paski", "6", "paski", "4"});
    EXPECT_EQ(runCli(switched).out, runCli(picks).out);
}

// BAND counts from the left in the count shown: with five bands band 3 is the third digit
// and band 4 the multiplier; a band beyond the count is ignored.
TEST(Cli, KolorCountsBandsFromTheLeftInTheCurrentCount)
{
    // Picks are made in the order 3, 4, 6, 5; the one for band 6 has no target with five bands.
    const Result five = runCli(
        {"paski", "5", "kolor", "3", "6", "kolor", "4", "4", "kolor", "6", "5", "kolor", "5", "3"});
    // Having c1 directly after p5 in the searched text also proves that no p6 line is printed.
    EXPECT_NE(five.out.find("p3=00FFFF\np4=0000FF\np5=000080\nc1="), std::string::npos) << five.out;
    EXPECT_NE(
        five.out.find("ThirdDigit=4\nMultiplier=100\nToleranceText=+- 1% F\n"), std::string::npos)
        << five.out;
    // The same picks with four bands: band 3 is the multiplier, band 5 is not there.
    const Result four = runCli({"kolor", "3", "6", "kolor", "4", "4", "kolor", "5", "3"});
    // Yellow, code 6, is now on the multiplier and means 10000 instead of the digit 4, and red on
    // band 4 means 2% instead of a multiplier of 100.
    EXPECT_NE(four.out.find("p3=00FFFF\np4=0000FF\nc1="), std::string::npos) << four.out;
    EXPECT_NE(four.out.find("Multiplier=10000\nToleranceText=+- 2% G\n"), std::string::npos)
        << four.out;
}

TEST(Cli, TwrSetsTheCoefficientBandWithSixBandsOnly)
{
    // The typed coefficient reaches the band through to-colours: 10 ppm/K is blue, FF0000 in this
    // colour order.
    const Result six = runCli({"paski", "6", "twr", "10 ppm/K", "opor", "47", "to-colours"});
    EXPECT_NE(six.out.find("p6=FF0000\n"), std::string::npos) << six.out;
    EXPECT_NE(six.out.find("CoefficientText=10 ppm/K\n"), std::string::npos) << six.out;
    EXPECT_NE(six.out.find("Twr=10 ppm/K\n"), std::string::npos) << six.out;
    // Read with five bands, the box changes nothing; six bands then show the start-up brown.
    const Result five
        = runCli({"paski", "5", "twr", "10 ppm/K", "opor", "47", "to-colours", "paski", "6"});
    EXPECT_NE(five.out.find("p6=000080\n"), std::string::npos) << five.out;
    EXPECT_NE(five.out.find("CoefficientText=100 ppm/K\n"), std::string::npos) << five.out;
}

struct SzeregCase
{
    const char *name;
    std::vector<std::string> args;
    const char *lines; // expected to appear in the output as they are
};

// Without a named series the tolerance picks one: empty gives E24, 10% gives E12, 0.5% gives E192
// whether written with a comma or a point. So 5000 goes to 5100 in E24 (100 away, against 300 for
// 4700) but to 4700 in E12, where the upper neighbour is 5600. The candidates cross decades: 9600
// in E3 is nearer to 10000 than to 4700. In the overflow and underflow rows the nearest values
// would be 1.2E4932 and 3.36E-4932.
const SzeregCase kSzeregCases[] = {
    {"tol_empty_gives_e24", {"opor", "5000", "szereg"}, "Opor=5100\n"},
    {"tol_k_gives_e12", {"tol", "+- 10% K", "opor", "5000", "szereg"}, "Opor=4700\n"},
    {"named_series_beats_tol", {"tol", "+- 10% K", "opor", "5000", "szereg", "E24"}, "Opor=5100\n"},
    {"tol_box_item_d_gives_e192", {"tol", "+- 0,5% D", "opor", "9140", "szereg"}, "Opor=9090\n"},
    {"tol_band_text_d_gives_e192", {"kolor", "4", "7", "to-ohms", "opor", "9140", "szereg"},
        "Opor=9090\nTol=+- 0.5% D\n"},
    {"next_decade_e3", {"opor", "9600", "szereg", "E3"}, "Opor=10000\n"},
    {"a_step_name_after_szereg_is_the_next_step", {"opor", "5000", "szereg", "tol", "+- 10% K"},
        "Opor=5100\nTol=+- 10% K\n"},
    {"szereg_twice", {"opor", "5000", "szereg", "szereg", "E3"}, "Opor=4700\n"},
    {"comma_separator", {"--separator", ",", "opor", "0,0481", "szereg"}, "Opor=0,047\n"},
    {"nothing_else_changes", {"opor", "4800", "szereg"},
        "p1=000000\np2=000000\np3=000000\np4=03BAEF\n"},
    {"not_a_number", {"opor", "abc", "szereg"},
        "error='abc' is not a valid floating point value.\n"},
    {"not_above_zero_names_the_series", {"opor", "0", "szereg", "E96"},
        "error=Wartość '0' nie ma najbliższej wartości szeregu E96: potrzebna jest liczba "
        "większa od zera.\n"},
    {"overflow", {"opor", "1.18973149535723E4932", "szereg"}, "error=Floating point overflow.\n"},
    {"underflow_leaves_opor", {"opor", "3.37E-4932", "szereg", "E192"},
        "error=Floating point underflow.\np1="},
    {"error_leaves_opor_as_typed", {"opor", "-47", "szereg"}, "Opor=-47\n"},
};

class CliSzereg : public testing::TestWithParam<SzeregCase>
{
};

TEST_P(CliSzereg, ReplacesOporWithTheNearestValue)
{
    const Result r = runCli(GetParam().args);
    EXPECT_EQ(r.status, 0);
    // The row's text may stand anywhere in the output, because the rows look at different places:
    // an error before the state, the colours at its start or the fields near its end.
    EXPECT_NE(r.out.find(GetParam().lines), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CliSzereg, testing::ValuesIn(kSzeregCases),
    [](const auto &row) { return std::string(row.param.name); });

TEST(Cli, HelpNamesEveryStepAndTheOutputOfEachCount)
{
    const std::string help = runCli({"--help"}).out;
    // The line break and two blanks in front and the blank behind make the search match an entry
    // in the list of steps, not a mention of the step inside a sentence.
    for (const char *step :
        {"\n  paski N ", "\n  kolor PASEK KOD ", "\n  opor TEKST ", "\n  tol TEKST ",
            "\n  twr TEKST ", "\n  szereg [SZEREG] ", "\n  to-ohms ", "\n  to-colours ",
            "\n  kod TEKST ", "\n  uzyj N ", "\n  oznaczenia ", "\n  dobierz [SZEREG] "})
        EXPECT_NE(help.find(step), std::string::npos) << step;
    for (const char *lines : {"3 paski, 12 wierszy", "4 paski, 15 wierszy", "5 pasków, 18 wierszy",
             "6 pasków, 22 wiersze"})
        EXPECT_NE(help.find(lines), std::string::npos) << lines;
    EXPECT_NE(help.find("N: 3, 4 (jak na starcie), 5 albo 6\n"), std::string::npos) << help;
}

// --- the markings of a part: kod, uzyj, oznaczenia ---

// The lines printed before the final state.
std::string linesBeforeState(const std::string &out)
{
    // When no step printed anything the state starts the output, and the search below, which needs
    // a line break in front, would miss it.
    if (out.starts_with("p1="))
        return {};
    // Requiring the line break ties the match to the start of a line, so the same letters inside a
    // printed line cannot end the cut early.
    const std::size_t state = out.find("\np1=");
    // The extra character keeps the line break that ends the last step's line, as in the expected
    // texts. If there is no state at all, the full output is returned and shows up in the failed
    // comparison.
    return state == std::string::npos ? out : out.substr(0, state + 1);
}

// Begins with the quote that closes the code, so a row writes the start of the message and the
// code and then adds this. It is a std::string to let + join it to a literal, and it must stay
// above kKodCases in this file, because that table reads it during start-up.
const std::string kUnknown = "': oczekiwany kod RKM (4K7), EIA-96 (01C) albo 3 lub 4 cyfry "
                             "(472, 4701).\n";

struct KodCase
{
    const char *name;
    std::vector<std::string> args;
    std::string lines; // what is printed before the final state
};

// A reading prints as value, tolerance, kind, with an empty middle when the code has no tolerance.
// Digit codes end in a power of ten: 472 is 47 * 100 and 4701 is 470 * 10; powers 8 and 9 and a
// leading zero are refused, except in codes of zeros alone. In EIA-96 the number picks three
// digits and the letter a factor: 68X is 499 * 0.1 = 49.9. A code that fits two systems gives two
// lines, the RKM one first.
const KodCase kKodCases[] = {
    {"rkm_4K7", {"kod", "4K7"}, "odczyt=4700;;RKM\n"},
    {"rkm_R47_comma", {"--separator", ",", "kod", "R47"}, "odczyt=0,47;;RKM\n"},
    {"rkm_R47_point", {"kod", "R47"}, "odczyt=0.47;;RKM\n"},
    {"rkm_4R7", {"kod", "4R7"}, "odczyt=4.7;;RKM\n"},
    {"rkm_470R", {"kod", "470R"}, "odczyt=470;;RKM\n"},
    {"rkm_0R0", {"kod", "0R0"}, "odczyt=0;;RKM\n"},
    {"rkm_1M0", {"kod", "1M0"}, "odczyt=1000000;;RKM\n"},
    {"rkm_upper_M_mega", {"kod", "4M7"}, "odczyt=4700000;;RKM\n"},
    {"rkm_lower_m_milli", {"kod", "4m7"}, "odczyt=0.0047;;RKM\n"},
    {"rkm_6L8", {"kod", "6L8"}, "odczyt=0.0068;;RKM\n"},
    {"rkm_tera_in_exponent_form", {"kod", "1000T"}, "odczyt=1E15;;RKM\n"},
    {"rkm_tolerance_J", {"kod", "4K7J"}, "odczyt=4700;+- 5% J;RKM\n"},
    {"rkm_tolerance_K_after_K", {"kod", "27KK"}, "odczyt=27000;+- 10% K;RKM\n"},
    {"rkm_tolerance_D_comma_item", {"kod", "1K0D"}, "odczyt=1000;+- 0,5% D;RKM\n"},
    {"rkm_tolerance_M", {"kod", "1K0M"}, "odczyt=1000;+- 20% M;RKM\n"},
    {"rkm_tolerance_lower_m", {"kod", "1k0m"}, "odczyt=1000;+- 20% M;RKM\n"},
    {"rkm_fifteen_digits", {"kod", "123456789012345R"}, "odczyt=123456789012345;;RKM\n"},
    {"rkm_sixteen_digits", {"kod", "1234567890123456R"},
        "error=Nieznany kod '1234567890123456R" + kUnknown},
    {"two_readings_47R", {"--separator", ",", "kod", "47R"},
        "odczyt=47;;RKM\nodczyt=3,01;+- 1% F;EIA-96\n"},
    {"two_readings_01r", {"kod", "01r"}, "odczyt=1;;RKM\nodczyt=1;+- 1% F;EIA-96\n"},
    {"eia_01C", {"kod", "01C"}, "odczyt=10000;+- 1% F;EIA-96\n"},
    {"eia_68X", {"kod", "68X"}, "odczyt=49.9;+- 1% F;EIA-96\n"},
    {"eia_85X", {"kod", "85X"}, "odczyt=75;+- 1% F;EIA-96\n"},
    {"eia_66B", {"kod", "66B"}, "odczyt=4750;+- 1% F;EIA-96\n"},
    {"eia_01Z", {"kod", "01Z"}, "odczyt=0.1;+- 1% F;EIA-96\n"},
    {"eia_96F", {"kod", "96F"}, "odczyt=97600000;+- 1% F;EIA-96\n"},
    {"eia_97", {"kod", "97C"}, "error=Nieznany kod '97C" + kUnknown},
    {"eia_00", {"kod", "00C"}, "error=Nieznany kod '00C" + kUnknown},
    {"three_472", {"kod", "472"}, "odczyt=4700;;3 cyfry\n"},
    {"three_100", {"kod", "100"}, "odczyt=10;;3 cyfry\n"},
    {"three_000", {"kod", "000"}, "odczyt=0;;3 cyfry\n"},
    {"three_power_7", {"kod", "997"}, "odczyt=990000000;;3 cyfry\n"},
    {"three_power_8", {"kod", "478"}, "error=Nieznany kod '478" + kUnknown},
    {"three_power_9", {"kod", "479"}, "error=Nieznany kod '479" + kUnknown},
    {"three_leading_zero", {"kod", "047"}, "error=Nieznany kod '047" + kUnknown},
    {"four_4701", {"kod", "4701"}, "odczyt=4700;;4 cyfry\n"},
    {"four_4992", {"kod", "4992"}, "odczyt=49900;;4 cyfry\n"},
    {"four_0000", {"kod", "0000"}, "odczyt=0;;4 cyfry\n"},
    {"four_power_7", {"kod", "9997"}, "odczyt=9990000000;;4 cyfry\n"},
    {"four_power_8", {"kod", "1008"}, "error=Nieznany kod '1008" + kUnknown},
    {"four_leading_zero", {"kod", "0470"}, "error=Nieznany kod '0470" + kUnknown},
    {"jumper_0", {"kod", "0"}, "odczyt=0;;zworka\n"},
    {"jumper_00", {"kod", "00"}, "odczyt=0;;zworka\n"},
    {"blanks_around", {"kod", "  472 "}, "odczyt=4700;;3 cyfry\n"},
    {"blanks_kept_in_the_error", {"kod", " 4K7X "}, "error=Nieznany kod ' 4K7X " + kUnknown},
    {"empty", {"kod", ""}, "error=Nieznany kod '" + kUnknown},
    {"non_ascii_letter", {"kod", "4К7"}, "error=Nieznany kod '4К7" + kUnknown},
    {"a_step_name_is_the_code", {"kod", "to-ohms"}, "error=Nieznany kod 'to-ohms" + kUnknown},
    {"at_the_point_of_the_step", {"kod", "472", "opor", "x", "to-colours", "kod", "0"},
        "odczyt=4700;;3 cyfry\nerror='x' is not a valid floating point value.\n"
        "odczyt=0;;zworka\n"},
};

class CliKod : public testing::TestWithParam<KodCase>
{
};

TEST_P(CliKod, PrintsEachReadingWhereTheStepRuns)
{
    const Result r = runCli(GetParam().args);
    EXPECT_EQ(r.status, 0);
    // Compared for equality, so an extra reading or a reading in the wrong order fails the row
    // too.
    EXPECT_EQ(linesBeforeState(r.out), GetParam().lines);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CliKod, testing::ValuesIn(kKodCases),
    [](const auto &row) { return std::string(row.param.name); });

// Reading a code changes nothing in the window.
TEST(Cli, KodLeavesTheStateAsItWas)
{
    // The texts 12 and x differ from what the code 4K7J reads as, so writing the reading into Opor
    // or Tol would show up in the comparison.
    const Result plain = runCli({"opor", "12", "tol", "x"});
    const Result withKod = runCli({"opor", "12", "tol", "x", "kod", "4K7J"});
    EXPECT_EQ(withKod.out, "odczyt=4700;+- 5% J;RKM\n" + plain.out);
}

struct UzyjCase
{
    const char *name;
    std::vector<std::string> args;
    std::string lines; // expected to appear in the output as they are
};

// Readings count from 1 and belong to the latest kod, even one that failed: after xyz the earlier
// 472 can no longer be used. A reading without a tolerance leaves Tol alone. A number beyond the
// readings is an error line with status 0, up to 2147483647; one more is a usage error. The bands
// follow only after to-colours.
const UzyjCase kUzyjCases[] = {
    {"first_reading", {"kod", "47R", "uzyj", "1"}, "Opor=47\nTol=\n"},
    {"second_reading_with_its_tolerance", {"--separator", ",", "kod", "47R", "uzyj", "2"},
        "Opor=3,01\nTol=+- 1% F\n"},
    {"no_tolerance_keeps_tol", {"tol", "+- 5% J", "kod", "472", "uzyj", "1"},
        "Opor=4700\nTol=+- 5% J\n"},
    {"rkm_tolerance", {"kod", "4K7K", "uzyj", "1"}, "Opor=4700\nTol=+- 10% K\n"},
    {"three_band_tolerance", {"kod", "1K0M", "uzyj", "1"}, "Opor=1000\nTol=+- 20% M\n"},
    {"opor_written_as_a_number", {"kod", "4m7", "uzyj", "1"}, "Opor=0.0047\n"},
    {"bands_change_only_when_converted", {"kod", "4K7", "uzyj", "1"},
        "p1=000000\np2=000000\np3=000000\np4=03BAEF\n"},
    {"then_converted", {"kod", "01C", "uzyj", "1", "to-colours"},
        "p1=000080\np2=000000\np3=0080FF\np4=000080\n"},
    {"the_last_kod_counts", {"kod", "472", "kod", "01C", "uzyj", "1"}, "Opor=10000\n"},
    {"before_any_kod", {"uzyj", "1"}, "error=Kod '' nie ma odczytu 1.\np1="},
    {"past_the_readings", {"kod", "47R", "uzyj", "3"}, "error=Kod '47R' nie ma odczytu 3.\np1="},
    {"the_largest_number", {"kod", " 47R", "uzyj", "2147483647"},
        "error=Kod ' 47R' nie ma odczytu 2147483647.\n"},
    {"after_a_kod_without_reading", {"kod", "472", "kod", "xyz", "uzyj", "1"},
        "error=Kod 'xyz' nie ma odczytu 1.\n"},
    {"an_error_changes_nothing", {"opor", "12", "tol", "t", "kod", "472", "uzyj", "2"},
        "Opor=12\nTol=t\n"},
};

class CliUzyj : public testing::TestWithParam<UzyjCase>
{
};

TEST_P(CliUzyj, TypesTheReadingIntoTheFields)
{
    const Result r = runCli(GetParam().args);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(GetParam().lines), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CliUzyj, testing::ValuesIn(kUzyjCases),
    [](const auto &row) { return std::string(row.param.name); });

struct OznaczeniaCase
{
    const char *name;
    std::vector<std::string> args; // "oznaczenia" follows
    std::string lines;             // what is printed before the final state
};

// A marking that cannot be written still prints its name with nothing after the equals sign, so an
// empty argument here stands for that and the four lines stay in place.
std::string markingLines(const char *rkm, const char *smd3, const char *smd4, const char *eia96)
{
    return std::string("RKM=") + rkm + "\nSMD3=" + smd3 + "\nSMD4=" + smd4 + "\nEIA96=" + eia96
        + "\n";
}

// A marking appears only if it holds the value exactly. 4750 has three significant digits, too
// many for SMD3, but gives 4751 (475 * 10) and 66B; 4700 has no EIA-96 code because 470 is not in
// E96. The last digit reaches 7: 9990000000 is 999 * 10^7, written 9997. Opor may itself hold an
// RKM value such as 4K7, but not one with a tolerance letter. That letter comes from Tol, whose
// case matters.
const OznaczeniaCase kOznaczeniaCases[] = {
    {"ohms_4700", {"opor", "4700"}, markingLines("4K7", "472", "4701", "")},
    {"rkm_in_opor", {"opor", " 4K7 "}, markingLines("4K7", "472", "4701", "")},
    {"e96_with_tolerance", {"opor", "4750", "tol", "+- 1% F"},
        markingLines("4K75F", "", "4751", "66B")},
    {"one_ohm", {"opor", "1"}, markingLines("1R0", "1R0", "1R00", "01Y")},
    {"ten_kilo", {"opor", "10000"}, markingLines("10K", "103", "1002", "01C")},
    {"fraction_comma", {"--separator", ",", "opor", "49,9"},
        markingLines("49R9", "", "49R9", "68X")},
    {"below_one", {"--separator", ",", "opor", "0,47"}, markingLines("R47", "R47", "R470", "")},
    {"milli_in_opor", {"opor", "4m7"}, markingLines("R0047", "", "", "")},
    {"below_a_milliohm", {"opor", "0.0009"}, markingLines("", "", "", "")},
    {"smd3_power_7", {"opor", "990000000"}, markingLines("990M", "997", "9906", "")},
    {"smd4_power_7", {"opor", "9990000000"}, markingLines("9G99", "", "9997", "")},
    {"fifteen_digits_as_shown", {"opor", "123456789012345.6"},
        markingLines("123T456789012346", "", "", "")},
    {"from_1000_tera_nothing", {"opor", "1E15"}, markingLines("", "", "", "")},
    {"zero", {"tol", "+- 5% J", "opor", "0"}, markingLines("0R0", "000", "0000", "")},
    {"negative_zero", {"opor", "-0"}, markingLines("0R0", "000", "0000", "")},
    {"negative", {"opor", "-47"}, markingLines("", "", "", "")},
    {"three_bands_tolerance", {"opor", "4700", "tol", "+- 20% M"},
        markingLines("4K7M", "472", "4701", "")},
    {"band_tolerance_text",
        {"kolor", "1", "6", "kolor", "2", "9", "kolor", "3", "4", "kolor", "4", "7", "to-ohms"},
        markingLines("4K7D", "472", "4701", "")},
    {"other_tolerance_text", {"opor", "4700", "tol", "+- 5% j"},
        markingLines("4K7", "472", "4701", "")},
    {"not_a_resistance", {"opor", "abc"}, "error='abc' is not a valid floating point value.\n"},
    {"rkm_with_tolerance_letter", {"opor", "4K7J"},
        "error='4K7J' is not a valid floating point value.\n"},
};

class CliOznaczenia : public testing::TestWithParam<OznaczeniaCase>
{
};

TEST_P(CliOznaczenia, PrintsTheFourMarkingsWhereTheStepRuns)
{
    // The step is appended last, so it sees Opor and Tol as the row's own steps left them.
    std::vector<std::string> args = GetParam().args;
    args.push_back("oznaczenia");
    const Result r = runCli(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(linesBeforeState(r.out), GetParam().lines);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CliOznaczenia, testing::ValuesIn(kOznaczeniaCases),
    [](const auto &row) { return std::string(row.param.name); });

// --- the finder: dobierz ---

struct DobierzCase
{
    const char *name;
    std::vector<std::string> args;
    const char *lines; // printed before the state lines
};

// A line holds the number of parts, the parts, the value and the error, with + for series and |
// for parallel. The list stops growing once an exact match exists: 4700 is in E24, so no pairs
// follow, while 5000 needs two parts such as 10K | 10K. The error is relative to the wanted value:
// (4300 - 4700) / 4700 = -8.51%. For 1 ohm no part under 1R0 is offered, although 0.91 would be
// closer than 1R1.
const DobierzCase kDobierzCases[] = {
    {"one_part_exact_e24_by_default", {"opor", "4700", "dobierz"},
        "dobor=1;4K7;4700;0%\ndobor=1;4K3;4300;-8.51%\ndobor=1;5K1;5100;+8.51%\n"},
    {"tol_k_gives_e12", {"tol", "+- 10% K", "opor", "4K7", "dobierz"},
        "dobor=1;4K7;4700;0%\ndobor=1;3K9;3900;-17%\ndobor=1;5K6;5600;+19.1%\n"},
    {"named_series_beats_tol_and_comma",
        {"--separator", ",", "tol", "+- 10% K", "opor", "5000", "dobierz", "E24"},
        "dobor=1;5K1;5100;+2%\ndobor=1;4K7;4700;-6%\ndobor=1;5K6;5600;+12%\n"
        "dobor=2;10K | 10K;5000;0%\ndobor=2;4K7 + 300R;5000;0%\ndobor=2;3K9 + 1K1;5000;0%\n"},
    {"a_step_name_after_dobierz_is_the_next_step",
        {"opor", "1", "dobierz", "opor", "2R2", "dobierz", "E3"},
        "dobor=1;1R0;1;0%\ndobor=1;1R1;1.1;+10%\ndobor=1;1R2;1.2;+20%\ndobor=1;2R2;2.2;0%\n"
        "dobor=1;1R0;1;-54.5%\ndobor=1;4R7;4.7;+114%\n"},
    {"not_a_number", {"opor", "abc", "dobierz"},
        "error='abc' is not a valid floating point value.\n"},
    {"zero", {"opor", "0", "dobierz", "E96"},
        "error=Wartości '0' nie da się złożyć z rezystorów (zakres od 0.1 Ω do 100 MΩ)\n"},
    {"above_100_megohm_as_typed", {"--separator", ",", "opor", "100000000,5", "dobierz"},
        "error=Wartości '100000000,5' nie da się złożyć z rezystorów (zakres od 0,1 Ω do 100 "
        "MΩ)\n"},
};

class CliDobierz : public testing::TestWithParam<DobierzCase>
{
};

TEST_P(CliDobierz, PrintsTheListWhereTheStepRuns)
{
    const Result r = runCli(GetParam().args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(linesBeforeState(r.out), GetParam().lines);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CliDobierz, testing::ValuesIn(kDobierzCases),
    [](const auto &row) { return std::string(row.param.name); });

// The list is printed and nothing else: the bands, Opor, Tol and k are as without the step,
// also when the step fails.
TEST(Cli, DobierzLeavesTheStateAsItWas)
{
    // One value that can be built, one that is no number and one under the range, so the success
    // path and two failing paths are compared.
    for (const char *opor : {"1234.5", "abc", "-1"}) {
        const std::vector<std::string> before
            = {"paski", "5", "tol", "+- 1% F", "opor", opor, "to-colours"};
        std::vector<std::string> with = before;
        with.insert(with.end(), {"dobierz", "E192"});
        const std::string without = runCli(before).out, out = runCli(with).out;
        // The outputs are compared from the first state line on, because the step adds its own
        // lines before it, and to-colours already prints an error in both runs for the bad values.
        EXPECT_EQ(out.substr(out.find("p1=")), without.substr(without.find("p1="))) << opor;
    }
}

TEST(Cli, DobierzTakesOnlyASeriesNameAsItsSeries)
{
    // A word that is not a series name is left for the next step, so e24 is reported as an unknown
    // step and the line ends as a usage error instead of falling back to a default series.
    const Result r = runCli({"opor", "47", "dobierz", "e24"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "pasmik-cli: nieznany krok 'e24' (pasmik-cli --help)\n");
}

// The real binary, through the shell. Each run gets a standard-error file of its own, since
// CTest may run the binary tests side by side.
Result runBinary(const std::string &arguments, const std::string &environment = "LC_ALL=C")
{
    std::string errFile = testing::TempDir() + "pasmik-cli-stderr-XXXXXX";
    // mkstemp replaces the six X characters in place, which is why it gets the string's own
    // writable buffer; afterwards errFile holds the real name. It also creates the file, so a
    // parallel test cannot be given the same one.
    const int descriptor = mkstemp(errFile.data());
    // A status of -1 lies outside the exit codes 0 to 255, so a failure of the harness cannot pass
    // for a result of the program.
    if (descriptor < 0)
        return {-1, "", "mkstemp failed"};
    // Only the name is needed from here on: the shell opens the file again for the redirection.
    close(descriptor);
    // The arguments go into the command as they are, so a caller quotes a text with blanks itself,
    // as in '+- 0,25% C'. The environment text stands in front as a shell assignment and applies
    // to this one command.
    const std::string command
        = environment + " " PASMIK_CLI_BINARY " " + arguments + " 2>'" + errFile + "'";
    std::string out;
    std::array<char, 4096> buffer;
    int status = -1;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        // Standard output is drained to its end before pclose; closing earlier could cut off a
        // program that is still writing. fread returns 0 at the end, which ends the loop.
        while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
            out.append(buffer.data(), n);
        status = pclose(pipe);
    }
    std::string err;
    // Read after pclose has waited for the command, so the messages are complete.
    if (FILE *file = std::fopen(errFile.c_str(), "r")) {
        while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file))
            err.append(buffer.data(), n);
        std::fclose(file);
    }
    std::remove(errFile.c_str());
    // The -1 of a failed popen or pclose is ruled out first, since WIFEXITED is meant for a real
    // wait status. A shell that did not exit normally also yields -1.
    return {status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err};
}

TEST(CliBinary, FollowsTheContract)
{
    // The quotes around the tolerance are for the shell, which would otherwise split it into three
    // arguments.
    const Result r = runBinary("--separator , opor 4700 tol '+- 0,25% C' to-colours");
    EXPECT_EQ(r.status, 0);
    for (const char *line :
        {"p1=00FFFF\n", "c3=Czerwony\n", "p4=FF0000\n", "ToleranceText=+- 0.25% C\n", "k=4,7 k\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    EXPECT_EQ(r.err, "");
}

TEST(CliBinary, UsageErrorExitsTwo)
{
    const Result r = runBinary("opor 47 nonsense");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("nonsense"), std::string::npos);
}

TEST(CliBinary, HelpExitsZero)
{
    const Result r = runBinary("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--separator"), std::string::npos);
}

TEST(CliBinary, VersionExitsZero)
{
    const Result r = runBinary("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "pasmik-cli " PASMIK_PROJECT_VERSION "\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliBinary, SixBandsAndTheNearestValue)
{
    // szereg runs before to-colours, so the bands show the E96 value 4750 as 4, 7, 5 and 10, and k
    // is 4.75. No separator is given; the point comes from the default LC_ALL=C.
    const Result r = runBinary("paski 6 twr '5 ppm/K' opor 4755 szereg E96 to-colours");
    EXPECT_EQ(r.status, 0);
    for (const char *line : {"p3=008000\n", "p6=800080\n", "ThirdDigit=5\n",
             "CoefficientText=5 ppm/K\n", "Opor=4750\n", "Twr=5 ppm/K\n", "k=4.75 k\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    EXPECT_EQ(r.err, "");
}

TEST(CliBinary, KodAndOznaczenia)
{
    const Result r = runBinary("--separator , kod 47R uzyj 2 oznaczenia");
    EXPECT_EQ(r.status, 0);
    // The second reading of 47R is 3,01 with 1%, and oznaczenia then sees both. SMD3 is empty
    // because 301 needs three digits. The EIA-96 code is written with Y, although the code that
    // was read had R for the same factor.
    EXPECT_EQ(r.out.substr(0, r.out.find("p1=")),
        "odczyt=47;;RKM\nodczyt=3,01;+- 1% F;EIA-96\nRKM=3R01F\nSMD3=\nSMD4=3R01\nEIA96=47Y\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliBinary, DobierzWithEveryCount)
{
    const Result r = runBinary("--separator , opor 1234,5 dobierz");
    EXPECT_EQ(r.status, 0);
    // No exact match exists with one or two parts, so there are three lines for each count,
    // closest first. The parallel pair is 24000 * 1300 / 25300 = 1233,2016, which is 0,105% low;
    // adding 1R3 in series brings it to 1234,5016.
    EXPECT_EQ(r.out.substr(0, r.out.find("p1=")),
        "dobor=1;1K2;1200;-2,79%\ndobor=1;1K3;1300;+5,31%\ndobor=1;1K1;1100;-10,9%\n"
        "dobor=2;24K | 1K3;1233,20158102767;-0,105%\ndobor=2;1K2 + 33R;1233;-0,122%\n"
        "dobor=2;1K2 + 36R;1236;+0,122%\ndobor=3;1K2 + 33R + 1R5;1234,5;0%\n"
        "dobor=3;1K2 + 27R + 7R5;1234,5;0%\n"
        "dobor=3;1R3 + (24K | 1K3);1234,50158102767;+0,000128%\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliBinary, TheCLocaleGivesAPoint)
{
    // The locale is passed although it equals the default of runBinary, because here it is the
    // thing under test: without --separator the program takes the separator from it.
    const Result r = runBinary("opor 4.7 to-colours", "LC_ALL=C");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("k=0.0047 k\n"), std::string::npos) << r.out;
}

} // namespace

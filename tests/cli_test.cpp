// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// pasmik-cli: the output contract, the error lines and the usage errors, in process and
// through the real binary.
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Result
{
    int status;
    std::string out;
    std::string err;
};

Result runCli(const std::vector<std::string> &args, DecimalSeparator localeSeparator = U'.')
{
    std::ostringstream out, err;
    const int status = run(args, out, err, localeSeparator);
    return {status, out.str(), err.str()};
}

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
    const Result r = runCli(
        {"kolor", "1", "6", "kolor", "2", "9", "kolor", "3", "0", "kolor", "4", "7", "to-ohms"},
        U',');
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Multiplier=0.01\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Opor=0,47\nTol=+- 0.5% D\nk=0,00047 k\n"), std::string::npos) << r.out;
}

TEST(Cli, EachFailedStepPrintsAnErrorLineWhereItHappensAndTheRunGoesOn)
{
    const Result r = runCli({"opor", "abc", "to-colours", "opor", "1E0500", "to-colours", "opor",
                                "0,01", "to-colours", "opor", "47", "to-colours"},
        U',');
    EXPECT_EQ(r.status, 0);
    const std::string expectedStart
        = "error='abc' is not a valid floating point value.\n"
          "error=Floating point overflow.\n"
          "error=Wartości '0,01' nie da się zapisać czterema paskami (zakres od 0,1 Ω do 990 MΩ)\n"
          "p1=00FFFF\np2=800080\np3=000000\n";
    EXPECT_EQ(r.out.substr(0, expectedStart.size()), expectedStart);
}

// Grey and silver are told apart on the resistor: grey is the darker one.
TEST(Cli, GreyAndSilverBandsPrintDifferentColours)
{
    const Result r = runCli({"kolor", "1", "10", "kolor", "3", "0", "kolor", "4", "10"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("p1=808080\np2=000000\np3=C0C0C0\np4=808080\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("ToleranceText=+- 0.05% A\n"), std::string::npos) << r.out;
}

TEST(Cli, KolorIgnoresWhatTheBandDoesNotAccept)
{
    const Result r
        = runCli({"kolor", "1", "0", "kolor", "-7", "3", "kolor", "4", "255", "kolor", "+3", "+1"});
    EXPECT_EQ(r.status, 0);
    // Only the last step changes anything: gold on band 3.
    EXPECT_NE(r.out.find("p3=03BAEF\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("c1=Czarny\n"), std::string::npos);
    EXPECT_NE(r.out.find("Multiplier=0.1\n"), std::string::npos);
}

TEST(Cli, WithoutSeparatorTheLocaleDecides)
{
    EXPECT_NE(
        runCli({"opor", "4,7", "to-colours"}, U',').out.find("k=0,0047 k"), std::string::npos);
    EXPECT_NE(
        runCli({"opor", "4.7", "to-colours"}, U'.').out.find("k=0.0047 k"), std::string::npos);
}

TEST(Cli, EmptyTextsAreSteps)
{
    const Result r = runCli({"opor", "", "tol", "", "to-colours"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "error='' is not a valid floating point value.");
}

TEST(Cli, HelpPrintsTheUsage)
{
    const Result r = runCli({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Użycie: pasmik-cli [--separator ZNAK] [KROK]...\n", 0), 0u);
    EXPECT_EQ(r.err, "");
}

// The version comes first, like --help: an invocation with it runs no step.
TEST(Cli, VersionPrintsTheProjectVersionAlone)
{
    for (const std::vector<std::string> &args : {std::vector<std::string> {"--version"},
             {"--separator", ",", "--version", "opor", "abc", "to-colours"}}) {
        const Result r = runCli(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "pasmik-cli " PASMIK_PROJECT_VERSION "\n");
        EXPECT_EQ(r.err, "");
    }
}

struct UsageCase
{
    const char *name;
    std::vector<std::string> args;
};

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
};

class CliUsageError : public testing::TestWithParam<UsageCase>
{
};

TEST_P(CliUsageError, ExitsTwoWithOneLineOnStandardErrorAndNothingOnStandardOutput)
{
    const Result r = runCli(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, CliUsageError, testing::ValuesIn(kUsageErrors),
    [](const auto &row) { return std::string(row.param.name); });

// The real binary, through the shell.
Result runBinary(const std::string &arguments, const std::string &environment = "LC_ALL=C")
{
    const std::string errFile = testing::TempDir() + "pasmik-cli-stderr.txt";
    const std::string command
        = environment + " " PASMIK_CLI_BINARY " " + arguments + " 2>" + errFile;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, "", ""};
    std::string out;
    std::array<char, 4096> buffer;
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    std::string err;
    if (FILE *file = std::fopen(errFile.c_str(), "r")) {
        while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file))
            err.append(buffer.data(), n);
        std::fclose(file);
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err};
}

TEST(CliBinary, FollowsTheContract)
{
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

TEST(CliBinary, TheCLocaleGivesAPoint)
{
    const Result r = runBinary("opor 4.7 to-colours", "LC_ALL=C");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("k=0.0047 k\n"), std::string::npos) << r.out;
}

} // namespace

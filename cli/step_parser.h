// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of pasmik-cli as its command line names them, parseArguments, which reads them
// with their usage errors, and the word lists that the errors and the help share.
#pragma once

#include "model/band_numbers.h"
#include "model/e_series.h"
#include "model/number_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A position counted from the left among the bands shown.
struct KolorStep
{
    std::int32_t position;
    ColourCode code;
};
struct PaskiStep
{
    int count;
};
struct OporStep
{
    std::string text;
};
struct TolStep
{
    std::string text;
};
struct TwrStep
{
    std::string text;
};
// Without a series, the one that Tol implies.
struct SzeregStep
{
    std::optional<ESeries> series;
};
struct ToOhmsStep
{
};
struct ToColoursStep
{
};
struct KodStep
{
    std::string text;
};
struct UzyjStep
{
    std::int32_t reading; // from 1
};
struct OznaczeniaStep
{
};
// Without a series, the one that Tol implies.
struct DobierzStep
{
    std::optional<ESeries> series;
};
using Step = std::variant<KolorStep, PaskiStep, OporStep, TolStep, TwrStep, SzeregStep, ToOhmsStep,
    ToColoursStep, KodStep, UzyjStep, OznaczeniaStep, DobierzStep>;

// A command line pasmik-cli cannot read: the message it prints on standard error.
struct UsageError
{
    std::string message;
};

struct Invocation
{
    bool help = false;
    bool version = false;
    std::optional<DecimalSeparator> separator;
    std::vector<Step> steps;
};

// The options and steps of `args` (without the program name). Throws UsageError.
Invocation parseArguments(const std::vector<std::string> &args);

// The arguments, read one by one from the front.
class Arguments
{
public:
    explicit Arguments(const std::vector<std::string> &args)
        : m_args(args)
    { }

    bool atEnd() const { return m_next >= m_args.size(); }
    const std::string &peek() const { return m_args[m_next]; }
    const std::string &take() { return m_args[m_next++]; }
    // The argument `what` of step `step`, which must be there.
    const std::string &take(const std::string &step, const char *what)
    {
        if (atEnd())
            throw UsageError {"krok '" + step + "' wymaga argumentu " + what};
        return take();
    }

private:
    const std::vector<std::string> &m_args;
    std::size_t m_next = 0;
};

// Reads the arguments of the step "dobierz" (cli/dobierz_step.cpp).
DobierzStep readDobierz(Arguments &args, const std::string &step);

// Words joined as a sentence lists them: "a, b albo c", or with `last` ", " a plain list.
std::string joined(const std::vector<std::string> &words, const char *last = " albo ");

// The band counts, with "(jak na starcie)" after the start-up one when `markStart`.
std::vector<std::string> countWords(bool markStart);
// The series' names, in rising order.
std::vector<std::string> seriesWords();

// Decodes one UTF-8 code point at `i`, advancing it; nullopt on a malformed sequence.
std::optional<char32_t> decodeUtf8(const std::string &s, std::size_t &i);

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// parseArguments: the syntax of pasmik-cli's options and steps, and its usage errors.
#include "cli/step_parser.h"

#include "model/band_counts.h"
#include "model/standard_values.h"

#include <algorithm>
#include <climits>
#include <string_view>

std::string joined(const std::vector<std::string> &words, const char *last)
{
    // The separator goes before a word, so a single word stands bare and an empty list gives an
    // empty text. With two words the second is already the last, and only `last` is used.
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? last : ", ";
        text += words[i];
    }
    return text;
}

std::vector<std::string> countWords(bool markStart)
{
    std::vector<std::string> words;
    // The help asks for the start-up mark; the error of readPaski does not, since there the words
    // are listed as what may be typed.
    for (const BandCountInfo &info : kBandCounts) {
        words.push_back(std::to_string(info.count));
        if (markStart && info.count == kStartBandCount)
            words.back() += " (jak na starcie)";
    }
    return words;
}

std::vector<std::string> seriesWords()
{
    std::vector<std::string> words;
    for (const ESeries series : kAllSeries)
        words.emplace_back(SeriesName(series));
    return words;
}

std::optional<char32_t> decodeUtf8(const std::string &s, std::size_t &i)
{
    // char may be signed, and a byte such as 0xC5 would then compare as negative in the range
    // tests below. The caller must pass an `i` inside the text.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(s[at]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t cp = 0;
    // The masks below keep the payload bits of the lead byte. Bytes 80 to BF only continue a
    // sequence, C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so
    // they fall through to nullopt.
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is refused, not read past it.
    if (i + static_cast<std::size_t>(length) > s.size())
        return std::nullopt;
    for (int k = 1; k < length; ++k) {
        const unsigned char c = byte(i + static_cast<std::size_t>(k));
        if ((c & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits. For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMinimum is indexed by length. E0 80 80 decodes to 0, under the 0x800 of three bytes; ED A0
    // 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    // `i` moves only on success, so after nullopt it still points at the bad sequence.
    i += static_cast<std::size_t>(length);
    return cp;
}

namespace {

bool isValidUtf8(const std::string &s)
{
    // The loop ends because a successful decode advances `i` by at least one byte. An empty text
    // is valid.
    for (std::size_t i = 0; i < s.size();) {
        if (!decodeUtf8(s, i))
            return false;
    }
    return true;
}

// Above the 32-bit limits the callers pass, yet small enough that one more digit, at most 10 times
// this plus 9, still fits in 64 bits.
constexpr std::int64_t kIntegerCeiling = 10'000'000'000;

// An optional sign, then one or more decimal digits, within [low, high] (inside +-kIntegerCeiling).
std::optional<std::int64_t> parseInteger(const std::string &s, std::int64_t low, std::int64_t high)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    // Refuses an empty text and a lone sign.
    if (i == s.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
        value = value * 10 + (s[i] - '0');
        if (value > kIntegerCeiling)
            return std::nullopt; // out of every range here; stop before it can overflow
    }
    // The magnitude is read in 64 bits and negated afterwards, so -2147483648 is reached without
    // overflow.
    if (negative)
        value = -value;
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// Texts are put in the window's one-line fields and printed one per line.
std::string fieldText(const std::string &step, const std::string &text)
{
    if (text.find_first_of("\r\n") != std::string::npos)
        throw UsageError {"tekst kroku '" + step + "' nie może zawierać końca wiersza"};
    if (!isValidUtf8(text))
        throw UsageError {"tekst kroku '" + step + "' nie jest poprawnym tekstem UTF-8"};
    return text;
}

DecimalSeparator parseSeparator(const std::string &text)
{
    std::size_t i = 0;
    std::optional<char32_t> cp;
    if (!text.empty())
        cp = decodeUtf8(text, i);
    // An `i` short of the end means a second character: ",," stops at 1 of 2. Counting by code
    // point lets a separator of several bytes through.
    if (!cp || i != text.size())
        throw UsageError {"--separator wymaga dokładnie jednego znaku, podano '" + text + "'"};
    // A digit, sign, exponent letter or blank would make number texts ambiguous.
    const std::u32string_view reserved = U"0123456789+-Ee ";
    if (reserved.find(*cp) != std::u32string_view::npos)
        throw UsageError {"'" + text + "' nie może być separatorem dziesiętnym"};
    return *cp;
}

// Declared ahead because readSzereg needs it, while its definition needs kSteps, whose rows call
// readSzereg.
bool isStepName(const std::string &word);

KolorStep readKolor(Arguments &args, const std::string &step)
{
    const std::string &band = args.take(step, "PASEK");
    const std::string &code = args.take(step, "KOD");
    // 0 and negative positions pass here, because the parser does not track how many bands the
    // earlier steps leave shown.
    const auto bandValue = parseInteger(band, INT32_MIN, INT32_MAX);
    if (!bandValue)
        throw UsageError {"PASEK musi być liczbą całkowitą 32-bitową, podano '" + band + "'"};
    const auto codeValue = parseInteger(code, 0, 255);
    if (!codeValue)
        throw UsageError {"KOD musi być liczbą całkowitą od 0 do 255, podano '" + code + "'"};
    return {static_cast<std::int32_t>(*bandValue), static_cast<ColourCode>(*codeValue)};
}

PaskiStep readPaski(Arguments &args, const std::string &step)
{
    const std::string &count = args.take(step, "N");
    // Only the bare words: a count is picked, not computed.
    for (const BandCountInfo &info : kBandCounts) {
        // Comparing texts refuses "+4" and "04", which parseInteger would accept.
        if (count == std::to_string(info.count))
            return {info.count};
    }
    throw UsageError {
        "N musi być słowem " + joined(countWords(false)) + ", podano '" + count + "'"};
}

SzeregStep readSzereg(Arguments &args, const std::string &)
{
    // A step name here means the series was left out. Another word must name a series or it is an
    // error, unlike in readDobierz, which leaves an unknown word to be read as the next step.
    if (args.atEnd() || isStepName(args.peek()))
        return {};
    const std::string &name = args.take();
    if (const std::optional<ESeries> series = SeriesFromName(name))
        return {series};
    throw UsageError {
        "SZEREG musi być słowem " + joined(seriesWords()) + ", podano '" + name + "'"};
}

// Digits only, 1 to 2147483647, without a sign or a leading zero: a reading is named as it
// was printed.
UzyjStep readUzyj(Arguments &args, const std::string &step)
{
    const std::string &number = args.take(step, "N");
    if (!number.empty() && number.front() != '0'
        && number.find_first_not_of("0123456789") == std::string::npos) {
        // The digits are known to be good by now, so this checks the upper limit: 2147483648 fails
        // here and falls to the error below.
        if (const auto value = parseInteger(number, 1, INT32_MAX))
            return {static_cast<std::int32_t>(*value)};
    }
    throw UsageError {"N musi być liczbą od 1 do 2147483647 zapisaną cyframi, bez znaku i zer na "
                      "początku, podano '"
        + number + "'"};
}

struct StepSyntax
{
    const char *name;
    // Called after the step's name has been taken; it must take exactly the step's own arguments,
    // since the next word is read as a step name.
    Step (*read)(Arguments &args, const std::string &step);
};

// The rows state the return type Step because the readers return different structs, and one
// function pointer type has to fit them all. A name added here also becomes a word that ends a
// "szereg" without its series.
const StepSyntax kSteps[] = {
    {"paski",
        [](Arguments &args, const std::string &step) -> Step { return readPaski(args, step); }},
    {"kolor",
        [](Arguments &args, const std::string &step) -> Step { return readKolor(args, step); }},
    {"opor",
        [](Arguments &args, const std::string &step) -> Step {
            return OporStep {fieldText(step, args.take(step, "TEKST"))};
        }},
    {"tol",
        [](Arguments &args, const std::string &step) -> Step {
            return TolStep {fieldText(step, args.take(step, "TEKST"))};
        }},
    {"twr",
        [](Arguments &args, const std::string &step) -> Step {
            return TwrStep {fieldText(step, args.take(step, "TEKST"))};
        }},
    {"szereg",
        [](Arguments &args, const std::string &step) -> Step { return readSzereg(args, step); }},
    {"to-ohms", [](Arguments &, const std::string &) -> Step { return ToOhmsStep {}; }},
    {"to-colours", [](Arguments &, const std::string &) -> Step { return ToColoursStep {}; }},
    // The word after "kod" is its code even when it names a step.
    {"kod",
        [](Arguments &args, const std::string &step) -> Step {
            return KodStep {fieldText(step, args.take(step, "TEKST"))};
        }},
    {"uzyj", [](Arguments &args, const std::string &step) -> Step { return readUzyj(args, step); }},
    {"oznaczenia", [](Arguments &, const std::string &) -> Step { return OznaczeniaStep {}; }},
    {"dobierz",
        [](Arguments &args, const std::string &step) -> Step { return readDobierz(args, step); }},
};

const StepSyntax *stepNamed(const std::string &word)
{
    for (const StepSyntax &syntax : kSteps) {
        if (word == syntax.name)
            return &syntax;
    }
    return nullptr;
}

bool isStepName(const std::string &word)
{
    return stepNamed(word) != nullptr;
}

} // namespace

Invocation parseArguments(const std::vector<std::string> &argv)
{
    Invocation invocation;
    // Holds a reference to `argv`, not a copy, so it must not outlive this call.
    Arguments args(argv);
    while (!args.atEnd() && args.peek().starts_with("--")) {
        const std::string option = args.take();
        if (option == "--help") {
            // Returns at once, so words after it are not checked, while a bad option before it has
            // already thrown.
            invocation.help = true;
            return invocation;
        }
        if (option == "--version") {
            invocation.version = true;
            return invocation;
        }
        if (option == "--separator")
            invocation.separator = parseSeparator(args.take(option, "ZNAK"));
        else
            throw UsageError {"nieznana opcja '" + option + "'"};
    }
    // Options are not looked for from here on: "--help" after a step is an unknown step, unless
    // that step takes it as its argument.
    while (!args.atEnd()) {
        const std::string step = args.take();
        const StepSyntax *syntax = stepNamed(step);
        if (!syntax)
            throw UsageError {"nieznany krok '" + step + "'"};
        // The whole line is read before run replays a step, so a usage error leaves no partial
        // output.
        invocation.steps.push_back(syntax->read(args, step));
    }
    return invocation;
}

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// run and LocaleDecimalSeparator: the command line's steps, its usage errors and its
// output contract for three, four, five and six bands, and the markings of a part.
#include "cli/cli.h"

#include "model/band_counts.h"
#include "model/conversion_error.h"
#include "model/conversions.h"
#include "model/finder.h"
#include "model/markings.h"
#include "model/memory_view.h"
#include "model/standard_values.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <ostream>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// Words joined as a sentence lists them: "a, b albo c", or with `last` ", " a plain list.
std::string joined(const std::vector<std::string> &words, const char *last = " albo ")
{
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

// Characters, not bytes, for the width of a line of the usage text.
std::size_t displayWidth(const std::string &text)
{
    std::size_t width = 0;
    for (const char c : text)
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return width;
}

// `words` filled into lines of at most 89 characters, each line after the first starting
// with `indent`; the first line starts with `first`.
std::string wrapped(const std::string &first, const std::string &indent, const std::string &text)
{
    constexpr std::size_t kWidth = 89;
    std::string out = first, line = first;
    bool lineHasWord = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        if (lineHasWord && displayWidth(line) + 1 + displayWidth(word) > kWidth) {
            out += '\n' + indent;
            line = indent;
            lineHasWord = false;
        }
        if (lineHasWord) {
            out += ' ';
            line += ' ';
        }
        out += word;
        line += word;
        lineHasWord = true;
    }
    return out + '\n';
}

// "wiersze" after 2, 3, 4, 22 ..., "wierszy" after 5 .. 21, 25 ...
std::string lineCountWord(std::size_t lines)
{
    const std::size_t ones = lines % 10, tens = lines % 100 / 10;
    return std::to_string(lines) + (ones >= 2 && ones <= 4 && tens != 1 ? " wiersze" : " wierszy");
}

std::size_t stateLineCount(const BandCountInfo &info)
{
    std::size_t n = 0;
    while (n < info.stateLines.size() && info.stateLines[n] != StateLine::None)
        ++n;
    return n;
}

std::string_view stateLineName(StateLine line);

// The output contract of one count: "4 paski, 15 wierszy: p1..p4, c1..c4, FirstDigit, ...".
std::string outputUsage(const BandCountInfo &info)
{
    const std::string last = std::to_string(info.count);
    const std::size_t lines = 2 * static_cast<std::size_t>(info.count) + stateLineCount(info);
    std::string text = std::string(info.caption) + ", " + lineCountWord(lines) + ": p1..p" + last
        + ", c1..c" + last;
    for (std::size_t i = 0; i < stateLineCount(info); ++i)
        text += ", " + std::string(stateLineName(info.stateLines[i]));
    return wrapped("", "", text + ".");
}

std::string usage()
{
    std::string text
        = "Użycie: pasmik-cli [--separator ZNAK] [KROK]...\n"
          "Odtwarza kroki użytkownika w głównym oknie Pasmika i wypisuje stan po ostatnim kroku.\n"
          "\n"
          "Kroki:\n"
          "  paski N          ustawia liczbę pasków N: "
        + joined(countWords(true))
        + "\n"
          "  kolor PASEK KOD  wybiera kolor paska jak pozycja menu paska (PASEK liczony od lewej,\n"
          "                   do liczby pasków; KOD 0-11: 0 srebrny, 1 złoty, 2 czarny ... 11 "
          "biały;\n"
          "                   inne są pomijane)\n"
          "  opor TEKST       wpisuje TEKST w pole oporności\n"
          "  tol TEKST        wpisuje lub wybiera TEKST w polu tolerancji\n"
          "  twr TEKST        wpisuje lub wybiera TEKST w polu współczynnika temperaturowego\n"
        + wrapped("  szereg [SZEREG]  ", std::string(19, ' '),
            "zastępuje oporność najbliższą wartością szeregu SZEREG (" + joined(seriesWords(), ", ")
                + "), a bez niego szeregu, który wynika z tolerancji")
        + "  to-ohms          naciska \"Kolor -> Oporność\"\n"
          "  to-colours       naciska \"Oporność -> Kolor\"\n"
        + wrapped("  kod TEKST        ", std::string(19, ' '),
            "odczytuje TEKST jak kod nadrukowany na rezystorze (RKM 4K7, EIA-96 01C, 3 lub 4 cyfry "
            "472 i 4701, zworka 0) i wypisuje w tym miejscu wiersz odczyt=OMY;TOLERANCJA;RODZAJ "
            "dla każdego odczytu")
        + wrapped("  uzyj N           ", std::string(19, ' '),
            "wpisuje odczyt N (od 1) ostatniego kroku kod w pole oporności, a jego tolerancję, gdy "
            "kod ją podaje, w pole tolerancji")
        + wrapped("  oznaczenia       ", std::string(19, ' '),
            "wypisuje w tym miejscu oznaczenia oporności z pola: wiersze RKM=, SMD3=, SMD4= i "
            "EIA96=, puste, gdy wartość nie ma takiego oznaczenia")
        + wrapped("  dobierz [SZEREG] ", std::string(19, ' '),
            "wypisuje w tym miejscu, dla oporności z pola, po trzy najbliższe połączenia jednej, "
            "dwóch i trzech części szeregu SZEREG (bez niego szeregu, który wynika z tolerancji), "
            "szeregowe i równoległe, każde bliższe niż wszystkie z mniejszej liczby części: "
            "wiersze dobor=N;WZÓR;WARTOŚĆ;ODCHYŁKA, np. dobor=2;4K7 + 300R;5000;0%")
        + "Pole oporności przyjmuje liczbę albo kod RKM bez litery tolerancji (4K7, R47, 4m7).\n"
          "\n"
          "Opcje (przed pierwszym krokiem):\n"
          "  --separator ZNAK separator dziesiętny; domyślnie z ustawień regionalnych "
          "(LC_NUMERIC)\n"
          "  --help           wypisuje tę pomoc\n"
          "  --version        wypisuje wersję programu\n"
          "\n"
        + wrapped("", "",
            "Wynik: przy każdym błędzie konwersji wiersz error=TEKST, wiersze kroków kod, "
            "oznaczenia i dobierz w miejscu kroku, na końcu wiersze NAZWA=WARTOŚĆ.");
    for (const BandCountInfo &info : kBandCounts)
        text += outputUsage(info);
    return text
        + "Kod wyjścia: 0, gdy wszystkie kroki dało się odczytać; 2 przy błędzie wywołania.\n";
}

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

struct UsageError
{
    std::string message;
};

// Decodes one UTF-8 code point at `i`, advancing it; nullopt on a malformed sequence.
std::optional<char32_t> decodeUtf8(const std::string &s, std::size_t &i)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(s[at]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t cp = 0;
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
    if (i + static_cast<std::size_t>(length) > s.size())
        return std::nullopt;
    for (int k = 1; k < length; ++k) {
        const unsigned char c = byte(i + static_cast<std::size_t>(k));
        if ((c & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    i += static_cast<std::size_t>(length);
    return cp;
}

bool isValidUtf8(const std::string &s)
{
    for (std::size_t i = 0; i < s.size();) {
        if (!decodeUtf8(s, i))
            return false;
    }
    return true;
}

constexpr std::int64_t kIntegerCeiling = 10'000'000'000;

// An optional sign, then one or more decimal digits, within [low, high] (inside +-kIntegerCeiling).
std::optional<std::int64_t> parseInteger(const std::string &s, std::int64_t low, std::int64_t high)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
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
    if (!cp || i != text.size())
        throw UsageError {"--separator wymaga dokładnie jednego znaku, podano '" + text + "'"};
    // A digit, sign, exponent letter or blank would make number texts ambiguous.
    const std::u32string_view reserved = U"0123456789+-Ee ";
    if (reserved.find(*cp) != std::u32string_view::npos)
        throw UsageError {"'" + text + "' nie może być separatorem dziesiętnym"};
    return *cp;
}

struct Invocation
{
    bool help = false;
    bool version = false;
    std::optional<DecimalSeparator> separator;
    std::vector<Step> steps;
};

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

bool isStepName(const std::string &word);

KolorStep readKolor(Arguments &args, const std::string &step)
{
    const std::string &band = args.take(step, "PASEK");
    const std::string &code = args.take(step, "KOD");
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
        if (count == std::to_string(info.count))
            return {info.count};
    }
    throw UsageError {
        "N musi być słowem " + joined(countWords(false)) + ", podano '" + count + "'"};
}

SzeregStep readSzereg(Arguments &args, const std::string &)
{
    if (args.atEnd() || isStepName(args.peek()))
        return {};
    const std::string &name = args.take();
    if (const std::optional<ESeries> series = SeriesFromName(name))
        return {series};
    throw UsageError {
        "SZEREG musi być słowem " + joined(seriesWords()) + ", podano '" + name + "'"};
}

// The word after "dobierz" is its series only when it names one: anything else is the next
// step, or the usage error that an unknown step gives.
DobierzStep readDobierz(Arguments &args, const std::string &)
{
    if (!args.atEnd()) {
        if (const std::optional<ESeries> series = SeriesFromName(args.peek())) {
            args.take();
            return {series};
        }
    }
    return {};
}

// Digits only, 1 to 2147483647, without a sign or a leading zero: a reading is named as it
// was printed.
UzyjStep readUzyj(Arguments &args, const std::string &step)
{
    const std::string &number = args.take(step, "N");
    if (!number.empty() && number.front() != '0'
        && number.find_first_not_of("0123456789") == std::string::npos) {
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
    Step (*read)(Arguments &args, const std::string &step);
};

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

Invocation parseArguments(const std::vector<std::string> &argv)
{
    Invocation invocation;
    Arguments args(argv);
    while (!args.atEnd() && args.peek().starts_with("--")) {
        const std::string option = args.take();
        if (option == "--help") {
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
    while (!args.atEnd()) {
        const std::string step = args.take();
        const StepSyntax *syntax = stepNamed(step);
        if (!syntax)
            throw UsageError {"nieznany krok '" + step + "'"};
        invocation.steps.push_back(syntax->read(args, step));
    }
    return invocation;
}

// The last code read, for "uzyj"; empty before any.
struct LastKod
{
    std::string text;
    std::vector<MarkingReading> readings;
};

// One step, as the window would do it. Returns the lines the step prints where it runs.
struct StepRunner
{
    BandState &state;
    MemoryView &view;
    LastKod &lastKod;
    DecimalSeparator separator;

    std::string operator()(const KolorStep &step)
    {
        // A position beyond the bands shown has no menu, like a band outside 1..4 before.
        if (const BandNumber band = BandAt(state.BandCount, step.position))
            Kolor(state, view, band, step.code);
        return {};
    }
    std::string operator()(const PaskiStep &step)
    {
        SetBandCount(state, step.count);
        return {};
    }
    std::string operator()(const OporStep &step)
    {
        view.opor = step.text;
        return {};
    }
    std::string operator()(const TolStep &step)
    {
        view.tol = step.text;
        return {};
    }
    std::string operator()(const TwrStep &step)
    {
        view.twr = step.text;
        return {};
    }
    std::string operator()(const SzeregStep &step)
    {
        const ESeries series = step.series.value_or(SeriesForTolerance(view.tol));
        view.opor = NearestValueText(view.opor, series, separator);
        return {};
    }
    std::string operator()(const ToOhmsStep &)
    {
        GradButton3Click(state, view, separator);
        return {};
    }
    std::string operator()(const ToColoursStep &)
    {
        GradButton2Click(state, view, separator);
        return {};
    }
    std::string operator()(const KodStep &step)
    {
        // Remembered even without a reading, so that "uzyj" names this code in its error.
        lastKod = {step.text, ReadMarking(step.text)};
        if (lastKod.readings.empty())
            throw ConversionError(UnknownMarkingMessage(step.text));
        std::string lines;
        for (const MarkingReading &reading : lastKod.readings) {
            lines += "odczyt=" + FormatNumber(reading.ohms, separator) + ";" + reading.tolerance
                + ";" + std::string(MarkingKindName(reading.kind)) + "\n";
        }
        return lines;
    }
    std::string operator()(const UzyjStep &step)
    {
        const auto index = static_cast<std::size_t>(step.reading) - 1;
        if (index >= lastKod.readings.size()) {
            throw ConversionError(
                "Kod '" + lastKod.text + "' nie ma odczytu " + std::to_string(step.reading) + ".");
        }
        const ReadingTexts texts = TextsOfReading(lastKod.readings[index], separator);
        view.opor = texts.opor;
        if (!texts.tol.empty())
            view.tol = texts.tol;
        return {};
    }
    std::string operator()(const OznaczeniaStep &)
    {
        const Markings markings = MarkingsOfFields(view.opor, view.tol, separator).markings;
        std::string lines;
        for (const MarkingField &field : kMarkingFields)
            lines += std::string(field.key) + "=" + markings.*field.text + "\n";
        return lines;
    }
    std::string operator()(const DobierzStep &step)
    {
        const ESeries series = step.series.value_or(SeriesForTolerance(view.tol));
        std::string lines;
        for (const FoundCombination &found : FindCombinations(view.opor, series, separator)) {
            lines += "dobor=" + std::to_string(found.combination.partCount()) + ";"
                + FormulaText(found.combination) + ";" + FormatNumber(found.ohms, separator) + ";"
                + DeviationText(found.deviation, separator) + "\n";
        }
        return lines;
    }
};

std::string hexColour(TColor colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06" PRIX32, colour);
    return text;
}

// The lines after the band lines, one row per StateLine in its order: the name printed and
// the value. kBandCounts says which a count prints, and in which order.
struct StateLineRow
{
    StateLine line;
    std::string_view name;
    std::string (*value)(const BandState &state, const MemoryView &view);
};

constexpr StateLineRow kStateLines[] = {
    {StateLine::None, "", nullptr},
    {StateLine::FirstDigit, "FirstDigit",
        [](const BandState &state, const MemoryView &) {
            return std::to_string(state.FirstDigit);
        }},
    {StateLine::SecondDigit, "SecondDigit",
        [](const BandState &state, const MemoryView &) {
            return std::to_string(state.SecondDigit);
        }},
    {StateLine::ThirdDigit, "ThirdDigit",
        [](const BandState &state, const MemoryView &) {
            return std::to_string(state.ThirdDigit);
        }},
    {StateLine::Multiplier, "Multiplier",
        [](const BandState &state, const MemoryView &) {
            return FormatNumber(state.Multiplier, U'.');
        }},
    {StateLine::ToleranceText, "ToleranceText",
        [](const BandState &state, const MemoryView &) { return state.ToleranceText; }},
    {StateLine::CoefficientText, "CoefficientText",
        [](const BandState &state, const MemoryView &) { return state.CoefficientText; }},
    {StateLine::Opor, "Opor", [](const BandState &, const MemoryView &view) { return view.opor; }},
    {StateLine::Tol, "Tol", [](const BandState &, const MemoryView &view) { return view.tol; }},
    {StateLine::Twr, "Twr", [](const BandState &, const MemoryView &view) { return view.twr; }},
    {StateLine::k, "k", [](const BandState &, const MemoryView &view) { return view.k; }},
};

// Every line has its row, at the index of its value, so a line is never left unprinted.
constexpr bool stateLinesInOrder()
{
    for (std::size_t i = 0; i < std::size(kStateLines); ++i) {
        if (kStateLines[i].line != static_cast<StateLine>(i))
            return false;
    }
    return std::size(kStateLines) == static_cast<std::size_t>(StateLine::k) + 1;
}
static_assert(stateLinesInOrder(), "kStateLines has one row per StateLine, in its order");

const StateLineRow &rowOf(StateLine line)
{
    return kStateLines[static_cast<std::size_t>(line)];
}

std::string_view stateLineName(StateLine line)
{
    return rowOf(line).name;
}

void printState(std::ostream &out, const BandState &state, const MemoryView &view)
{
    const int count = state.BandCount;
    for (int position = 1; position <= count; ++position)
        out << 'p' << position << '=' << hexColour(view.panel(BandAt(count, position))) << '\n';
    for (int position = 1; position <= count; ++position)
        out << 'c' << position << '=' << view.caption(BandAt(count, position)) << '\n';
    const BandCountInfo *info = FindBandCount(count);
    for (std::size_t i = 0; info && i < stateLineCount(*info); ++i) {
        const StateLineRow &row = rowOf(info->stateLines[i]);
        out << row.name << '=' << row.value(state, view) << '\n';
    }
}

} // namespace

int run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
    DecimalSeparator localeSeparator)
{
    Invocation invocation;
    try {
        invocation = parseArguments(args);
    } catch (const UsageError &e) {
        err << "pasmik-cli: " << e.message << " (pasmik-cli --help)\n";
        return 2;
    }
    if (invocation.help) {
        out << usage();
        return 0;
    }
    if (invocation.version) {
        out << "pasmik-cli " PASMIK_VERSION "\n";
        return 0;
    }
    const DecimalSeparator separator = invocation.separator.value_or(localeSeparator);

    BandState state;
    MemoryView view;
    LastKod lastKod;
    FormCreate(state, view);
    for (const Step &step : invocation.steps) {
        try {
            out << std::visit(StepRunner {state, view, lastKod, separator}, step);
        } catch (const ConversionError &e) {
            out << "error=" << ErrorBoxText(e.message()) << '\n';
        }
    }
    printState(out, state, view);
    out.flush();
    return 0;
}

DecimalSeparator LocaleDecimalSeparator()
{
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!locale)
        return U'.';
    const std::string radix = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    std::size_t i = 0;
    const std::optional<char32_t> cp = radix.empty() ? std::nullopt : decodeUtf8(radix, i);
    return cp.value_or(U'.');
}

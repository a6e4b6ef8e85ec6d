// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// run and LocaleDecimalSeparator: the command line's steps, its usage errors and its
// output contract.
#include "cli/cli.h"

#include "model/conversion_error.h"
#include "model/conversions.h"
#include "model/memory_view.h"

#include <cinttypes>
#include <cstdio>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <ostream>
#include <variant>

namespace {

constexpr const char *kUsage
    = "Użycie: pasmik-cli [--separator ZNAK] [KROK]...\n"
      "Odtwarza kroki użytkownika w głównym oknie Pasmika i wypisuje stan po ostatnim kroku.\n"
      "\n"
      "Kroki:\n"
      "  kolor PASEK KOD  wybiera kolor paska jak pozycja menu paska (PASEK 1-4, KOD 0-11:\n"
      "                   0 srebrny, 1 złoty, 2 czarny ... 11 biały; inne są pomijane)\n"
      "  opor TEKST       wpisuje TEKST w pole oporności\n"
      "  tol TEKST        wpisuje lub wybiera TEKST w polu tolerancji\n"
      "  to-ohms          naciska \"Kolor -> Oporność\"\n"
      "  to-colours       naciska \"Oporność -> Kolor\"\n"
      "\n"
      "Opcje (przed pierwszym krokiem):\n"
      "  --separator ZNAK separator dziesiętny; domyślnie z ustawień regionalnych (LC_NUMERIC)\n"
      "  --help           wypisuje tę pomoc\n"
      "  --version        wypisuje wersję programu\n"
      "\n"
      "Wynik: przy każdym błędzie konwersji wiersz error=TEKST, na końcu 15 wierszy "
      "NAZWA=WARTOŚĆ:\n"
      "p1..p4, c1..c4, FirstDigit, SecondDigit, Multiplier, ToleranceText, Opor, Tol, k.\n"
      "Kod wyjścia: 0, gdy wszystkie kroki dało się odczytać; 2 przy błędzie wywołania.\n";

struct KolorStep
{
    BandNumber band;
    ColourCode code;
};
struct OporStep
{
    std::string text;
};
struct TolStep
{
    std::string text;
};
struct ToOhmsStep
{
};
struct ToColoursStep
{
};
using Step = std::variant<KolorStep, OporStep, TolStep, ToOhmsStep, ToColoursStep>;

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

Invocation parseArguments(const std::vector<std::string> &args)
{
    Invocation invocation;
    std::size_t i = 0;
    const auto argument = [&](const std::string &step, const char *what) -> const std::string & {
        if (i >= args.size())
            throw UsageError {"krok '" + step + "' wymaga argumentu " + what};
        return args[i++];
    };
    for (; i < args.size() && args[i].starts_with("--");) {
        const std::string option = args[i++];
        if (option == "--help") {
            invocation.help = true;
            return invocation;
        }
        if (option == "--version") {
            invocation.version = true;
            return invocation;
        }
        if (option == "--separator")
            invocation.separator = parseSeparator(argument(option, "ZNAK"));
        else
            throw UsageError {"nieznana opcja '" + option + "'"};
    }
    while (i < args.size()) {
        const std::string step = args[i++];
        if (step == "kolor") {
            const std::string &band = argument(step, "PASEK");
            const std::string &code = argument(step, "KOD");
            const auto bandValue = parseInteger(band, INT32_MIN, INT32_MAX);
            if (!bandValue)
                throw UsageError {
                    "PASEK musi być liczbą całkowitą 32-bitową, podano '" + band + "'"};
            const auto codeValue = parseInteger(code, 0, 255);
            if (!codeValue)
                throw UsageError {
                    "KOD musi być liczbą całkowitą od 0 do 255, podano '" + code + "'"};
            invocation.steps.emplace_back(KolorStep {
                static_cast<BandNumber>(*bandValue), static_cast<ColourCode>(*codeValue)});
        } else if (step == "opor") {
            invocation.steps.emplace_back(OporStep {fieldText(step, argument(step, "TEKST"))});
        } else if (step == "tol") {
            invocation.steps.emplace_back(TolStep {fieldText(step, argument(step, "TEKST"))});
        } else if (step == "to-ohms") {
            invocation.steps.emplace_back(ToOhmsStep {});
        } else if (step == "to-colours") {
            invocation.steps.emplace_back(ToColoursStep {});
        } else {
            throw UsageError {"nieznany krok '" + step + "'"};
        }
    }
    return invocation;
}

std::string hexColour(TColor colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06" PRIX32, colour);
    return text;
}

void printState(std::ostream &out, const BandState &state, const MemoryView &view)
{
    for (int band = 0; band < 4; ++band)
        out << 'p' << band + 1 << '=' << hexColour(view.panels[band]) << '\n';
    for (int band = 0; band < 4; ++band)
        out << 'c' << band + 1 << '=' << view.captions[band] << '\n';
    out << "FirstDigit=" << state.FirstDigit << '\n'
        << "SecondDigit=" << state.SecondDigit << '\n'
        << "Multiplier=" << FormatNumber(state.Multiplier, U'.') << '\n'
        << "ToleranceText=" << state.ToleranceText << '\n'
        << "Opor=" << view.opor << '\n'
        << "Tol=" << view.tol << '\n'
        << "k=" << view.k << '\n';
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
        out << kUsage;
        return 0;
    }
    if (invocation.version) {
        out << "pasmik-cli " PASMIK_VERSION "\n";
        return 0;
    }
    const DecimalSeparator separator = invocation.separator.value_or(localeSeparator);

    BandState state;
    MemoryView view;
    FormCreate(state, view);
    for (const Step &step : invocation.steps) {
        try {
            if (const auto *kolor = std::get_if<KolorStep>(&step))
                Kolor(state, view, kolor->band, kolor->code);
            else if (const auto *opor = std::get_if<OporStep>(&step))
                view.opor = opor->text;
            else if (const auto *tol = std::get_if<TolStep>(&step))
                view.tol = tol->text;
            else if (std::holds_alternative<ToOhmsStep>(step))
                GradButton3Click(state, view, separator);
            else
                GradButton2Click(state, view, separator);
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

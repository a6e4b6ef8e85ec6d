// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// helpText: what "pasmik-cli --help" prints, its steps, options and output contract.
#include "cli/help.h"

#include "cli/output.h"
#include "cli/step_parser.h"
#include "model/band_counts.h"

#include <algorithm>

namespace {

// Characters, not bytes, for the width of a line of the usage text.
std::size_t displayWidth(const std::string &text)
{
    // A UTF-8 continuation byte has the form 10xxxxxx, so masking with 0xC0 gives 0x80 and adds
    // nothing. "ż" is the two bytes C5 BC and adds 1, where size() would count 2 and break Polish
    // lines too early.
    std::size_t width = 0;
    for (const char c : text)
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return width;
}

// `words` filled into lines of at most 89 characters, each line after the first starting
// with `indent`; the first line starts with `first`.
std::string wrapped(const std::string &first, const std::string &indent, const std::string &text)
{
    // The width includes `first` or `indent`, not just the words after it.
    constexpr std::size_t kWidth = 89;
    // `out` collects the whole result, while `line` holds only the line being filled, so that its
    // width can be measured.
    std::string out = first, line = first;
    // False while a line holds only its prefix. It keeps an extra space from following the prefix,
    // and lets a word wider than the room left be placed anyway instead of opening a new line for
    // nothing.
    bool lineHasWord = false;
    std::size_t at = 0;
    while (at < text.size()) {
        // After the last word find gives npos, which min turns into the end of the text. `at` then
        // becomes size() + 1 and ends the loop.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        // The 1 is the space before the word. With 80 characters on the line, a word of 8 makes 89
        // and stays, and one of 9 makes 90 and starts the next line.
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
    // 22 has ones 2 and tens 2 and takes "wiersze"; 12 and 112 have tens 1 and take "wierszy" in
    // spite of the same ones digit.
    const std::size_t ones = lines % 10, tens = lines % 100 / 10;
    return std::to_string(lines) + (ones >= 2 && ones <= 4 && tens != 1 ? " wiersze" : " wierszy");
}

// The output contract of one count: "4 paski, 15 wierszy: p1..p4, c1..c4, FirstDigit, ...".
std::string outputUsage(const BandCountInfo &info)
{
    const std::string last = std::to_string(info.count);
    // Each band prints a p line and a c line, hence twice the count. Four bands with seven state
    // lines give 2 * 4 + 7 = 15.
    const std::size_t lines = 2 * static_cast<std::size_t>(info.count) + stateLineCount(info);
    std::string text = std::string(info.caption) + ", " + lineCountWord(lines) + ": p1..p" + last
        + ", c1..c" + last;
    // The names come from the table that printState prints from, and in the same order, so the
    // help follows a change to a count's state lines by itself.
    for (std::size_t i = 0; i < stateLineCount(info); ++i)
        text += ", " + std::string(stateLineName(info.stateLines[i]));
    return wrapped("", "", text + ".");
}

} // namespace

std::string helpText()
{
    // Adjacent literals merge before + applies, so each + needs a std::string on one side, here
    // from joined or wrapped. The prefixes given to wrapped are 19 columns wide, the same as their
    // indent, so descriptions line up with the hand-broken entries.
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
    // One paragraph per row of kBandCounts, so a count added there is described here without an
    // edit.
    for (const BandCountInfo &info : kBandCounts)
        text += outputUsage(info);
    return text
        + "Kod wyjścia: 0, gdy wszystkie kroki dało się odczytać; 2 przy błędzie wywołania.\n";
}

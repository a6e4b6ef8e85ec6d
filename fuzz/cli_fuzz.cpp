// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: pasmik-cli's run on any step list, above all kod, uzyj, oznaczenia and dobierz.
// A run either is a usage error (status 2, one message on standard error, nothing on standard
// output) or prints only error lines, readings, markings, the finder's lines and the final
// state, every reading and every finder's line in its form.
#include "cli/cli.h"
#include "fuzz/formula_value.h"
#include "model/markings.h"
#include "model/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A one-byte word below 0x11 stands for a step name, so that step lists are found quickly.
constexpr const char *kWords[] = {"kod", "uzyj", "oznaczenia", "opor", "tol", "to-colours",
    "to-ohms", "paski", "kolor", "szereg", "twr", "1", "2", "5", "6", "E96", "dobierz"};

bool isKindName(std::string_view kind)
{
    for (const MarkingKind k : {MarkingKind::Rkm, MarkingKind::Eia96, MarkingKind::ThreeDigits,
             MarkingKind::FourDigits, MarkingKind::Jumper}) {
        if (kind == MarkingKindName(k))
            return true;
    }
    return false;
}

// odczyt=OHMS;TOL;KIND, OHMS a number text of the separator in use.
void checkReadingLine(std::string_view line, DecimalSeparator separator)
{
    const std::string_view fields = line.substr(7);
    const std::size_t first = fields.find(';');
    const std::size_t last = fields.rfind(';');
    check(first != std::string_view::npos && last != first);
    const std::string ohms(fields.substr(0, first));
    check(FormatNumber(ParseNumber(ohms, separator), separator) == ohms);
    check(isKindName(fields.substr(last + 1)));
}

// dobor=N;FORMULA;VALUE;DEVIATION: N the formula's parts, VALUE its value to the 15 digits
// shown, DEVIATION a signed percentage or 0%.
void checkFinderLine(std::string_view line, DecimalSeparator separator)
{
    const std::string_view fields = line.substr(6);
    const std::size_t first = fields.find(';'), last = fields.rfind(';');
    const std::size_t middle = fields.rfind(';', last - 1);
    check(first == 1 && middle > first && last > middle);
    const std::optional<formula::Reading> formula
        = FormulaValue(fields.substr(first + 1, middle - first - 1));
    check(formula && formula->parts == fields[0] - '0');
    const std::string value(fields.substr(middle + 1, last - middle - 1));
    const Extended ohms = ParseNumber(value, separator);
    check(FormatNumber(ohms, separator) == value);
    check(std::fabs(formula->ohms - ohms) <= formula->ohms * 1e-14L);
    const std::string_view deviation = fields.substr(last + 1);
    check(deviation == "0%"
        || ((deviation.starts_with('+') || deviation.starts_with('-'))
            && deviation.ends_with('%')));
}

} // namespace

// Input: byte 0 the separator (',' a comma, anything else a point), then the arguments
// separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const DecimalSeparator separator = data[0] == ',' ? U',' : U'.';
    std::vector<std::string> args;
    const std::string_view input(reinterpret_cast<const char *>(data + 1), size - 1);
    for (std::size_t start = 0; start <= input.size();) {
        std::size_t end = input.find('\0', start);
        if (end == std::string_view::npos)
            end = input.size();
        std::string word(input.substr(start, end - start));
        if (word.size() == 1 && static_cast<unsigned char>(word[0]) < std::size(kWords))
            word = kWords[static_cast<unsigned char>(word[0])];
        args.push_back(word);
        start = end + 1;
    }
    if (args.size() > 64)
        return 0;

    std::ostringstream out, err;
    const int status = run(args, out, err, separator);
    const std::string printed = out.str();
    if (status == 2) {
        check(printed.empty());
        // One message; it quotes the word as given, line breaks and all.
        check(err.str().starts_with("pasmik-cli: "));
        check(err.str().ends_with(" (pasmik-cli --help)\n"));
        return 0;
    }
    check(status == 0 && err.str().empty());
    if (!args.empty() && (args[0] == "--help" || args[0] == "--version"))
        return 0;
    // The steps' lines, then the state from p1= to k=.
    const std::size_t stateLine = printed.starts_with("p1=") ? 0 : printed.find("\np1=");
    check(stateLine != std::string::npos);
    const std::size_t state = stateLine == 0 ? 0 : stateLine + 1;
    check(printed.ends_with("\n") && printed.find("\nk=", state) != std::string::npos);
    std::string_view steps(printed.data(), state);
    while (!steps.empty()) {
        const std::size_t end = steps.find('\n');
        check(end != std::string_view::npos);
        const std::string_view line = steps.substr(0, end);
        if (line.starts_with("odczyt="))
            checkReadingLine(line, separator);
        else if (line.starts_with("dobor="))
            checkFinderLine(line, separator);
        else
            check(line.starts_with("error=") || line.starts_with("RKM=")
                || line.starts_with("SMD3=") || line.starts_with("SMD4=")
                || line.starts_with("EIA96="));
        steps.remove_prefix(end + 1);
    }
    return 0;
}

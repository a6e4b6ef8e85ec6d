// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// run and LocaleDecimalSeparator: pasmik-cli from its arguments to its output. The steps' syntax
// is cli/step_parser, the steps cli/steps and cli/dobierz_step, the help cli/help and the
// lines after the last step cli/output.
#include "cli/cli.h"

#include "cli/help.h"
#include "cli/output.h"
#include "cli/step_parser.h"
#include "cli/steps.h"
#include "model/conversion_error.h"

#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <ostream>
#include <variant>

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
        out << helpText();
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
            out << errorLine(e.message());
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
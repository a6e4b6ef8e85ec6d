// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// run: pasmik-cli's whole behaviour, replaying a user's steps in the main window on the
// model and printing the resulting state.
#pragma once

#include "model/number_text.h"

#include <iosfwd>
#include <string>
#include <vector>

// `args` excludes the program name. `localeSeparator` is used when no --separator is given.
// Returns the exit status: 0 when every step could be read, 2 on a usage error.
int run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
    DecimalSeparator localeSeparator);

// The decimal separator of the user's LC_NUMERIC setting, or '.' when it cannot be read.
DecimalSeparator LocaleDecimalSeparator();

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// helpText: the usage text of pasmik-cli.
#pragma once

#include <string>

// The whole text "pasmik-cli --help" prints: the steps, the options and the lines of the output.
std::string helpText();

// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// pasmik-cli: the colour-code model without a window.
#include "cli/cli.h"

#include <iostream>

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return run(args, std::cout, std::cerr, LocaleDecimalSeparator());
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Pasmik and runs every test: the unit and widget suites (CTest), the screen-reader
# run over AT-SPI, the end-to-end runs on X11 with openbox and on weston with a random-input
# sanitizer run (scripts/e2e.sh), a bounded fuzz run and the install check. Installs missing
# Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build test

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600)
bash scripts/atspi-test.sh build
bash scripts/e2e.sh build

bash scripts/fuzz.sh "${PASMIK_FUZZ_RUNS:-500000}"
if [ -f scripts/check-install.sh ]; then
    bash scripts/check-install.sh
fi

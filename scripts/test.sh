#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Pasmik and runs every test: the unit and widget suites (CTest), the screen-reader
# run over AT-SPI, the end-to-end runs on X11 with openbox and on weston with a random-input
# sanitizer run (scripts/e2e.sh), a bounded fuzz run and the install check. Installs missing
# Debian packages first.
# Usage: scripts/test.sh [--configure-only]   (--configure-only: install and configure, then stop)
set -euo pipefail
cd "$(dirname "$0")/.."
configure_only=
case "${1:-}" in
    "") ;;
    --configure-only) configure_only=1 ;;
    *) echo "usage: scripts/test.sh [--configure-only]" >&2; exit 2 ;;
esac
bash scripts/deps.sh build test

# The suites and the benchmark are switched on here, whatever an earlier configure left in
# the cache, and CTest fails when it finds no test.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPASMIK_GUI=ON -DPASMIK_TESTS=ON -DPASMIK_BENCH=ON >/dev/null
if [ -n "$configure_only" ]; then
    echo "test.sh: packages installed and build/ configured with the tests and the benchmark"
    exit 0
fi
cmake --build build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --timeout 600)
bash scripts/atspi-test.sh build
bash scripts/e2e.sh build

bash scripts/fuzz.sh "${PASMIK_FUZZ_RUNS:-500000}"
bash scripts/check-install.sh

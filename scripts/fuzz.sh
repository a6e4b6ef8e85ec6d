#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer target with AddressSanitizer and UndefinedBehaviorSanitizer (clang)
# and runs it for a bounded number of inputs. Usage: scripts/fuzz.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-500000}
bash scripts/deps.sh build test

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPASMIK_GUI=OFF -DPASMIK_TESTS=OFF -DPASMIK_BENCH=OFF \
    -DPASMIK_FUZZ=ON >/dev/null
cmake --build build-fuzz --target pasmik-fuzz-resistance

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work"/
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
./build-fuzz/fuzz/pasmik-fuzz-resistance -runs="$runs" -max_len=256 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ "$work" 2>&1 | tail -n 25
echo "fuzz: $runs inputs, no crash, no sanitizer report"

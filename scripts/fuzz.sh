#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with AddressSanitizer and UndefinedBehaviorSanitizer (clang)
# and runs each for a bounded number of inputs: the resistance field and the conversions, the
# markings of a part, pasmik-cli's steps (two fifths of the inputs: each runs a whole command
# line) and the finder (one in 250: each searches up to three parts of a series).
# Usage: scripts/fuzz.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-500000}
bash scripts/deps.sh build test

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPASMIK_GUI=OFF -DPASMIK_TESTS=OFF -DPASMIK_BENCH=OFF \
    -DPASMIK_FUZZ=ON >/dev/null
cmake --build build-fuzz --target pasmik-fuzz-resistance pasmik-fuzz-markings pasmik-fuzz-cli \
    pasmik-fuzz-finder

work=''
trap 'rm -rf "$work"' EXIT
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
# target | seed folder | inputs
targets=(
    "resistance|fuzz/corpus|$runs"
    "markings|fuzz/corpus-markings|$runs"
    "cli|fuzz/corpus-cli|$((runs * 2 / 5))"
    "finder|fuzz/corpus-finder|$((runs / 250))"
)
for row in "${targets[@]}"; do
    IFS='|' read -r name seeds count <<<"$row"
    work=$(mktemp -d)
    cp "$seeds"/* "$work"/
    ./build-fuzz/fuzz/pasmik-fuzz-"$name" -runs="$count" -max_len=256 \
        -print_final_stats=1 -artifact_prefix=build-fuzz/ "$work" 2>&1 | tail -n 25
    rm -rf "$work"
    echo "fuzz $name: $count inputs, no crash, no sanitizer report"
done

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Pasmik (in build-run, without the test suites and the benchmark) and starts it.
# Without a display, it runs the program under Xvfb, saves a screenshot and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-run
bash scripts/deps.sh build run

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPASMIK_TESTS=OFF -DPASMIK_BENCH=OFF >/dev/null
cmake --build "$build" --target pasmik pasmik-cli

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "./$build/app/pasmik"
fi

shot=${PASMIK_SCREENSHOT:-$PWD/$build/pasmik-screenshot.png}
rm -f "$shot"
echo "No display found: starting Pasmik under Xvfb."
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    "$1/app/pasmik" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "^Pasmik$" >/dev/null 2>&1 && break
        kill -0 "$pid" 2>/dev/null || { echo "run.sh: pasmik ended before its window showed" >&2; exit 1; }
        sleep 0.2
    done
    xdotool search --onlyvisible --name "^Pasmik$" >/dev/null 2>&1 \
        || { echo "run.sh: the window did not appear within 30 s" >&2; exit 1; }
    sleep 1  # the first frames
    import -window root "$2"
' _ "$build" "$shot"
# A PNG of the whole 1024 x 768 screen, or the screenshot failed.
identify -format '%m %wx%h' "$shot" 2>/dev/null | grep -qx 'PNG 1024x768' \
    || { echo "run.sh: no screenshot was saved in $shot" >&2; exit 1; }
echo "Screenshot of the running program: $shot"

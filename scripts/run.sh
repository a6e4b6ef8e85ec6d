#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Pasmik and starts it. Without a display, it runs the program under Xvfb,
# saves a screenshot and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build run

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target pasmik pasmik-cli

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/app/pasmik
fi

shot=${PASMIK_SCREENSHOT:-$PWD/build/pasmik-screenshot.png}
echo "No display found: starting Pasmik under Xvfb."
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    ./build/app/pasmik & pid=$!
    for _ in $(seq 50); do
        xdotool search --name "^Pasmik$" >/dev/null 2>&1 && break
        sleep 0.2
    done
    sleep 1
    import -window root "$1"
    kill "$pid"
' _ "$shot"
echo "Screenshot of the running program: $shot"

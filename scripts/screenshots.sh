#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Pasmik and photographs it under Xvfb: docs/screenshots/main-window.png (the window as
# it starts) and docs/screenshots/band-menu.png (band 3's colour menu open, an item under the
# pointer). Usage: scripts/screenshots.sh [build directory, default "build"]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/deps.sh build run

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target pasmik
mkdir -p docs/screenshots

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    "$1/app/pasmik" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    wid=
    for _ in $(seq 50); do
        wid=$(xdotool search --name "^Pasmik$" 2>/dev/null | head -n 1) && [ -n "$wid" ] && break
        sleep 0.2
    done
    [ -n "$wid" ] || { echo "screenshots.sh: the window did not appear" >&2; exit 1; }
    sleep 1
    import -window "$wid" docs/screenshots/main-window.png

    # No window manager runs here, so the client area starts at the frame position (279, 190).
    left=279 top=190
    xdotool mousemove $((left + 156 + 112 + 12)) $((top + 30 + 60)) click 1
    sleep 0.5
    # Band 3 opens at (left + 280, top + 80); rest the pointer on its fifth item.
    xdotool mousemove $((left + 280 + 50)) $((top + 80 + 4 * 20 + 12))
    sleep 0.5
    import -window root -crop 548x320+$left+$top +repage docs/screenshots/band-menu.png
    xdotool key Escape
' _ "$build"
echo "Saved docs/screenshots/main-window.png and docs/screenshots/band-menu.png"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Pasmik and photographs it under Xvfb: docs/screenshots/main-window.png (the window as
# it starts), docs/screenshots/band-menu.png (band 3's colour menu open, an item under the
# pointer), docs/screenshots/five-bands.png (4,75 kΩ 1 % read into five bands) and
# docs/screenshots/six-bands.png (the same with a 15 ppm/K coefficient, the resistor menu open
# beside the window)
# and docs/screenshots/markings-window.png (the window "Oznaczenia SMD i RKM" beside the main
# window: "4K7J" used and converted, then "47R" read) and docs/screenshots/finder-window.png
# (the window "Dobór rezystorów" beside the main window: 1234.5 on E24, a part of a
# three-part row picked and shown full size).
# Usage: scripts/screenshots.sh [build directory, default "build-run", the one of run.sh]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-run}
bash scripts/deps.sh build run

# The program alone: the test suites and the benchmark need packages this script does not install.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPASMIK_TESTS=OFF -DPASMIK_BENCH=OFF >/dev/null
cmake --build "$build" --target pasmik
mkdir -p docs/screenshots

# How each session below begins: the program started, its window waited for, and where its
# client area stands (no window manager runs, so at the frame position, 279, 190).
# `shown TITLE` prints the id of a window of that title once it is there.
start='
    set -euo pipefail
    shown() {
        local id
        for _ in $(seq 50); do
            id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) \
                && [ -n "$id" ] && { echo "$id"; return; }
            sleep 0.2
        done
        echo "screenshots.sh: the window \"$1\" did not appear" >&2
        return 1
    }
    "$1/app/pasmik" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    wid=$(shown Pasmik)
    sleep 1
    left=279 top=190
'

xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$start"'
    import -window "$wid" docs/screenshots/main-window.png
    xdotool mousemove $((left + 156 + 112 + 12)) $((top + 30 + 60)) click 1
    sleep 0.5
    # Band 3 opens at (left + 280, top + 80); rest the pointer on its fifth item.
    xdotool mousemove $((left + 280 + 50)) $((top + 80 + 4 * 20 + 12))
    sleep 0.5
    import -window root -crop 548x320+$left+$top +repage docs/screenshots/band-menu.png
    xdotool key Escape
    sleep 0.3

    # Clicks at a client point; types into the field under it.
    click() { xdotool mousemove $((left + $1)) $((top + $2)) click "${3:-1}"; sleep 0.3; }
    fill() { click "$1" "$2"; xdotool key ctrl+a; xdotool type --delay 20 "$3"; sleep 0.2; }
    # The resistor menu at the pointer on the body; its items are 20 high under a 1-pixel edge.
    bands() { click 356 80 3; click $((356 + 30)) $((80 + 1 + ($1 - 3) * 20 + 10)); sleep 0.3; }

    bands 5
    fill 184 220 "4750"
    fill 184 252 "+- 1% F"
    click 212 295
    click 500 240
    import -window "$wid" docs/screenshots/five-bands.png

    bands 6
    fill 338 252 "15 ppm/K"
    click 212 295
    click 500 240
    # The resistor menu from the right lead, so it hangs out of the window beside the sixth
    # band instead of over it and over the band names; the picture takes it in whole.
    click 480 86 3
    xdotool mousemove $((left + 480 + 30)) $((top + 86 + 1 + 3 * 20 + 10))
    sleep 0.5
    menu=
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$w" != "$wid" ] && menu=$w
    done
    [ -n "$menu" ] || { echo "screenshots.sh: the resistor menu did not appear" >&2; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    width=$((X + WIDTH - left > 548 ? X + WIDTH - left : 548))
    import -window root -crop ${width}x320+$left+$top +repage docs/screenshots/six-bands.png
    xdotool key Escape
    sleep 0.3

    # Back to four bands; the markings window from the last item of the resistor menu (its access
    # key "o"), placed 8 pixels right of the main window. "4K7J" with Enter writes 4700 and
    # "+- 5% J", "Oporność -> Kolor" draws them; then "47R" shows its two readings.
    bands 4
    click 356 80 3
    xdotool key o
    shown "Oznaczenia SMD i RKM" >/dev/null
    sleep 0.5
    mleft=$((left + 548 + 8))
    xdotool mousemove $((mleft + 118)) $((top + 26)) click 1
    sleep 0.2
    xdotool type --delay 20 "4K7J"
    xdotool key Return
    sleep 0.3
    click 212 295
    xdotool mousemove $((mleft + 118)) $((top + 26)) click 1
    sleep 0.2
    xdotool key ctrl+a
    xdotool type --delay 20 "47R"
    xdotool mousemove $((mleft + 370)) $((top + 320))
    sleep 0.5
    import -window root -crop $((548 + 8 + 380))x326+$left+$top +repage \
        docs/screenshots/markings-window.png
' _ "$build"

# The finder is wider than the room right of the main window on the screen above: a screen
# with room for both side by side, as on a desktop.
xvfb-run -a -s "-screen 0 1600x900x24" bash -c "$start"'
    # Alt+D in the main window; the finder stands 8 pixels right of it.
    xdotool mousemove $((left + 500)) $((top + 240)) click 1
    sleep 0.3
    xdotool key alt+d
    fwid=$(shown "Dobór rezystorów")
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$fwid")"
    fleft=$X ftop=$Y fwidth=$WIDTH fheight=$HEIGHT
    # Wartość, then the third part of the seventh row (1K2 + 33R + 1R5): the list stands at
    # (14, 59), its rows 26 high, the parts 52 wide from 440.
    xdotool mousemove $((fleft + 150)) $((ftop + 24)) click 1
    sleep 0.2
    xdotool key ctrl+a
    xdotool type --delay 20 "1234.5"
    sleep 0.3
    xdotool mousemove $((fleft + 14 + 440 + 2 * 52 + 26)) $((ftop + 59 + 6 * 26 + 13)) click 1
    sleep 0.3
    xdotool mousemove $((fleft + fwidth - 4)) $((ftop + fheight - 4))
    sleep 0.5
    height=$((fheight > 320 ? fheight : 320))
    import -window root -crop $((fleft + fwidth - left))x${height}+$left+$top +repage \
        docs/screenshots/finder-window.png
' _ "$build"
echo "Saved docs/screenshots/main-window.png, band-menu.png, five-bands.png, six-bands.png,"
echo "markings-window.png and finder-window.png"

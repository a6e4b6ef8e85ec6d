#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end runs of the real program on real desktops:
#   1. X11: Xvfb with openbox; tests/e2e/x11_e2e.py drives the real pasmik binary,
#      tests/e2e/band_menu_keys.py presses Alt+3 a few hundred ways and counts band menus that
#      closed by themselves, and tests/e2e/held_button.py clicks a button while the right
#      button, pressed outside an open menu to close it, is still held.
#   2. Wayland: weston's headless back end; pasmik-wayland-test drives the windows there and
#      tests/e2e/wayland_smoke.py starts the real binary. Then weston's X11 back end inside
#      the Xvfb, whose seat takes xdotool's input: tests/e2e/wayland_e2e.py drives the real
#      binary there.
#   3. A random-input run of an AddressSanitizer + UndefinedBehaviorSanitizer build
#      (build-asan) on X11 with openbox (PASMIK_RANDOM_INPUT=0 leaves it out;
#      PASMIK_RANDOM_SEED replays a seed, PASMIK_RANDOM_ACTIONS sets the number of steps).
#      Before it, tests/e2e/leak_filter_test.py builds deliberate leaks the same way and
#      checks that only leaks wholly inside a system library in tests/e2e/system_leaks.supp
#      are forgiven.
# Usage: scripts/e2e.sh [BUILD_DIR]   (default build; pasmik and pasmik-wayland-test are built)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}

cmake --build "$build" --target pasmik pasmik-wayland-test

work=$(mktemp -d "${TMPDIR:-/tmp}/pasmik-e2e.XXXXXX")
servers=()
cleanup() {
    local rc=$?
    for pid in "${servers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${servers[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    # A run that stopped early (set -e) has status 0 but exits with another.
    if [ "$rc" -eq 0 ] && [ "${status:-1}" -eq 0 ]; then
        rm -rf "$work"
    else
        echo "e2e: logs and failure screenshots kept in $work" >&2
    fi
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Polls a command until it succeeds, for at most $1 seconds.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS >= deadline)); then
            echo "e2e: timed out waiting for: $*" >&2
            return 1
        fi
        sleep 0.05
    done
}

start_x11_desktop() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    servers+=($!)
    wait_until 20 test -s "$work/display"
    export DISPLAY=":$(head -n1 "$work/display")"
    # openbox as installed, less the bindings that open its own menus (a right or middle
    # click on the desktop or a title bar). A random click that misses a menu which has just
    # closed lands there, and an open window-manager menu holds the pointer and keyboard,
    # so the rest of the run would talk to openbox instead of to the program.
    python3 - /etc/xdg/openbox/rc.xml "$work/openbox-rc.xml" <<'PY'
import re, sys
rc = open(sys.argv[1]).read()
rc = re.sub(r"<mousebind\b(?:(?!</mousebind>).)*?<action name=\"ShowMenu\">.*?</mousebind>", "",
            rc, flags=re.S)
open(sys.argv[2], "w").write(rc)
PY
    openbox --sm-disable --config-file "$work/openbox-rc.xml" >"$work/openbox.log" 2>&1 &
    servers+=($!)
    # x11_e2e.py pauses it to play a window manager that falls behind.
    export PASMIK_E2E_WM_PID=$!
    # openbox announces itself on the root window once it manages the screen.
    if ! wait_until 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
        status=1
        cat "$work/openbox.log" >&2
        return 1
    fi
}

status=0
echo "== X11 (Xvfb, openbox $(openbox --version | head -n1 | cut -d" " -f2))"
start_x11_desktop
python3 tests/e2e/x11_e2e.py "$build/app/pasmik" "$work/x11" || status=1
python3 tests/e2e/band_menu_keys.py "$build/app/pasmik" "$work/band-menu-keys" || status=1
python3 tests/e2e/held_button.py "$build/app/pasmik" "$work/held-button" || status=1

weston_version=$(weston --version | cut -d' ' -f2)
echo "== Wayland (weston $weston_version, headless back end)"
socket="pasmik-e2e-headless-$$"
weston --config="$root/tests/e2e/weston.ini" --backend=headless-backend.so --use-pixman --debug \
    --width=1280 --height=1024 --socket="$socket" >"$work/weston-headless.log" 2>&1 &
servers+=($!)
wait_until 20 test -S "$XDG_RUNTIME_DIR/$socket"
WAYLAND_DISPLAY=$socket "$build/tests/pasmik-wayland-test" || status=1
WAYLAND_DISPLAY=$socket python3 tests/e2e/wayland_smoke.py "$build/app/pasmik" "$work/wayland" \
    || status=1

# weston's X11 back end, inside the X server above, has a real seat: input sent to its output
# window reaches the real program as Wayland input.
echo "== Wayland (weston $weston_version, X11 back end in Xvfb, real input)"
socket="pasmik-e2e-nested-$$"
weston --config="$root/tests/e2e/weston.ini" --backend=x11-backend.so --use-pixman \
    --width=1024 --height=768 --socket="$socket" >"$work/weston-nested.log" 2>&1 &
nested=$!
servers+=($nested)
wait_until 20 test -S "$XDG_RUNTIME_DIR/$socket"
output_window() { xwininfo -root -tree | awk '/"Weston Compositor/ {print $1; exit}'; }
wait_until 20 sh -c "xwininfo -root -tree | grep -q '\"Weston Compositor'"
WAYLAND_DISPLAY=$socket python3 tests/e2e/wayland_e2e.py "$build/app/pasmik" "$work/wayland-input" \
    "$(output_window)" || status=1
# Its output window would cover the X11 desktop that the random-input run uses.
# It may have ended by itself already, which the run above has reported if it mattered.
kill "$nested" 2>/dev/null || true
wait "$nested" 2>/dev/null || true

if [ "${PASMIK_RANDOM_INPUT:-1}" != 0 ]; then
    echo "== Random input, AddressSanitizer + UndefinedBehaviorSanitizer build (build-asan)"
    # Without _FORTIFY_SOURCE: ASan does not intercept its checked wrappers (__memcpy_chk
    # and the like), so an overflow through them would go unseen.
    sanitize=(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
              -U_FORTIFY_SOURCE)
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPASMIK_TESTS=OFF -DPASMIK_BENCH=OFF -DPASMIK_FORTIFY=OFF \
        "-DCMAKE_CXX_FLAGS=${sanitize[*]}" \
        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
    cmake --build build-asan --target pasmik
    compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build-asan/CMakeCache.txt)
    python3 tests/e2e/leak_filter_test.py "$work/leaks" "$compiler" "${sanitize[@]}" || status=1
    seed_args=()
    [ -n "${PASMIK_RANDOM_SEED:-}" ] && seed_args=(--seed "$PASMIK_RANDOM_SEED")
    python3 tests/e2e/random_input.py "$root/build-asan/app/pasmik" "$work/random" \
        --actions "${PASMIK_RANDOM_ACTIONS:-2500}" "${seed_args[@]}" || status=1
fi

if [ "$status" -ne 0 ]; then
    echo "e2e: FAILED" >&2
else
    echo "e2e: all passed"
fi
exit "$status"

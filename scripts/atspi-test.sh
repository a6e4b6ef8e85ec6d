#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real pasmik as a screen reader meets it: on Xvfb, in a private D-Bus session with
# the AT-SPI bus, driven by tests/atspi/pasmik_atspi.py through AT-SPI alone.
# Usage: scripts/atspi-test.sh [build directory, default "build"]   (pasmik must be built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
binary="$build/app/pasmik"
[ -x "$binary" ] || { echo "atspi-test.sh: $binary is not built" >&2; exit 2; }

# A session bus of our own, so the accessibility bus and registry it starts on demand (at-spi2-core's
# D-Bus activation) serve this run alone and end with it, whether or not the machine has a
# session bus or an accessibility bus of its own. The accessibility bus's socket goes into
# XDG_RUNTIME_DIR, or else into ~/.cache/at-spi, shared by every run on the machine: it gets
# a directory of this run's. The desktop's accessibility bus, which the client would take from
# AT_SPI_BUS_ADDRESS, is not this run's, and the bus launcher, which inherits the session
# bus's environment, must not take the desktop's display for its own.
if [ -z "${PASMIK_ATSPI_SESSION:-}" ]; then
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS \
        PASMIK_ATSPI_SESSION=1 XDG_RUNTIME_DIR="$runtime" \
        dbus-run-session -- bash "$0" "$build" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi

work=$(mktemp -d)
xvfb_pid= pasmik_pid=
cleanup() {
    [ -n "$pasmik_pid" ] && kill "$pasmik_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "atspi-test.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
# This run's display, for the services the session bus starts from now on: the registry
# synthesises the keys a client asks for (Atspi.generate_keyboard_event) on it.
dbus-update-activation-environment DISPLAY

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$work/pasmik.log" 2>&1 &
pasmik_pid=$!

# Debian's own Python, where python3-pyatspi lives, whatever python3 is first on PATH.
status=0
timeout 120 /usr/bin/python3 tests/atspi/pasmik_atspi.py || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- pasmik's output ---" >&2
    cat "$work/pasmik.log" >&2
fi

# The program ends through its normal path on SIGTERM: the window closes and it exits with 0.
kill -TERM "$pasmik_pid"
for _ in $(seq 50); do kill -0 "$pasmik_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pasmik_pid" 2>/dev/null; then
    echo "atspi-test.sh: pasmik did not end on SIGTERM" >&2
    status=1
else
    wait "$pasmik_pid" || { echo "atspi-test.sh: pasmik exited with $?" >&2; status=1; }
fi
pasmik_pid=
exit "$status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of a whole process: Pasmik's probe beside the bare-window probe, each run as a fresh
# process on its own Xvfb under the Polish locale, up to the first painted frame.
# Usage: bench/startup.sh [RUNS] [CALLGRIND_RUNS]   (defaults 30 and 1; build dir: $BUILD_DIR)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${1:-30}
callgrind_runs=${2:-1}

bash "$root/scripts/deps.sh" build bench
# The probes come with the benchmark; a new build directory leaves the test suites out, whose
# packages this script does not install.
tests=()
[ -f "$build/CMakeCache.txt" ] || tests=(-DPASMIK_TESTS=OFF)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPASMIK_BENCH=ON \
    "${tests[@]}" >/dev/null
cmake --build "$build" --target pasmik-startup-probe pasmik-bare-window-probe >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup()
{
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the descriptor once it accepts clients.
start_xvfb()
{
    local fd
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if read -r -t 30 -u "$fd" display; then
        exec {fd}>&-
        return 0
    fi
    exec {fd}>&-
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
    return 1
}
display=
for _ in 1 2 3; do
    start_xvfb && break
done
if [ -z "$display" ]; then
    echo "startup.sh: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$display QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 python3 "$root/bench/startup.py" --runs "$runs" --callgrind-runs "$callgrind_runs" \
    --work "$work" \
    "$build/bench/pasmik-startup-probe" "$build/bench/pasmik-bare-window-probe"

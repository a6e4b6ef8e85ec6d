#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Pasmik needs to build, test and run, when they are missing.
# Usage: scripts/deps.sh [build|test|run|bench]...   (default: build, test and run)
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
       fonts-dejavu-core fonts-liberation2)
test=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev qt6-base-private-dev
      desktop-file-utils appstream python3 file dpkg-dev
      qt6-translations-l10n lintian reuse man-db groff-base bsdextrautils
      xvfb xauth xdotool x11-utils xclip wmctrl imagemagick openbox weston qt6-wayland
      dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi)
run=(xvfb xauth xdotool imagemagick qt6-translations-l10n qt6-wayland)
# bench/startup.sh: the build with its test suites, a Polish locale to compile, Xvfb, callgrind
bench=(libgtest-dev libbenchmark-dev locales xvfb valgrind)

want=()
[ $# -eq 0 ] && set -- build test run
for part in "$@"; do
    case "$part" in
        build) want+=("${build[@]}") ;;
        test) want+=("${test[@]}") ;;
        run) want+=("${run[@]}") ;;
        bench) want+=("${bench[@]}") ;;
        *) echo "deps.sh: unknown part '$part'" >&2; exit 2 ;;
    esac
done

missing=()
for pkg in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Install them as root: apt-get install ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

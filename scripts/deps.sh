#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Pasmik needs to build, test and run, when they are missing.
# Usage: scripts/deps.sh [build|test|run|bench|install|fresh]...
#        (default: build, test and run)
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
       fonts-dejavu-core fonts-liberation2)
# scripts/check-install.sh: licences, desktop entry, metainfo, manual pages, the .deb. reuse
# asks git which files the clone ignores: without git it lints the build directories too.
install=(reuse git python3 desktop-file-utils appstream file dpkg-dev lintian man-db groff-base
         bsdextrautils)
# The test suites, the screen-reader, X11, Wayland and sanitizer runs, the fuzzer and the
# install check. libc6-dbg holds libc's symbols, which the sanitizer reports need to name the
# frames a thread starts with (start_thread, clone3): libc itself keeps no names for them, and
# the leak filter forgives a system library's leak only on a stack that ends there. locales
# builds the Polish locale the widget tests ask for. libclang-rt-dev is the sanitizer runtime
# of the clang that clang installs (clang 14 on Debian 12, 19 on Debian 13): both come from
# the release's llvm-defaults, so their versions always match.
test=(libgtest-dev libbenchmark-dev clang libclang-rt-dev libc6-dbg qt6-base-private-dev locales
      qt6-translations-l10n "${install[@]}"
      xvfb xauth xdotool x11-utils xclip wmctrl imagemagick openbox weston qt6-wayland
      dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi)
run=(xvfb xauth xdotool imagemagick qt6-translations-l10n qt6-wayland)
# bench/startup.sh: pasmik-bench's library, a Polish locale, Xvfb, callgrind
bench=(libbenchmark-dev python3 locales xvfb valgrind)
# scripts/fresh-debian.sh: the bootstrap of a fresh Debian system and the clone of this checkout
fresh=(mmdebstrap git)

want=()
locale_wanted=
[ $# -eq 0 ] && set -- build test run
for part in "$@"; do
    case "$part" in
        build) want+=("${build[@]}") ;;
        test) want+=("${test[@]}"); locale_wanted=pl_PL.UTF-8 ;;
        run) want+=("${run[@]}") ;;
        bench) want+=("${bench[@]}"); locale_wanted=pl_PL.UTF-8 ;;
        install) want+=("${install[@]}") ;;
        fresh) want+=("${fresh[@]}") ;;
        *) echo "deps.sh: unknown part '$part'" >&2; exit 2 ;;
    esac
done

missing=()
for pkg in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done

# True when the locale is generated ("pl_PL.utf8" in locale -a).
has_locale() { locale -a 2>/dev/null | grep -qix "${1/UTF-8/utf-\\?8}"; }

if [ "$(id -u)" -ne 0 ]; then
    if [ ${#missing[@]} -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    if [ -n "$locale_wanted" ] && ! has_locale "$locale_wanted"; then
        echo "The locale $locale_wanted is not generated. As root: run bash scripts/deps.sh," >&2
        echo "or enable it in /etc/locale.gen and run locale-gen." >&2
        exit 1
    fi
    exit 0
fi

if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# The locale is generated once; /etc/locale.gen keeps it enabled for later locale-gen runs.
if [ -n "$locale_wanted" ] && ! has_locale "$locale_wanted"; then
    echo "Generating the locale $locale_wanted"
    sed -i "s/^# *\(${locale_wanted} UTF-8\)\$/\1/" /etc/locale.gen
    grep -qx "${locale_wanted} UTF-8" /etc/locale.gen || echo "${locale_wanted} UTF-8" >>/etc/locale.gen
    locale-gen >/dev/null
    has_locale "$locale_wanted" || { echo "deps.sh: locale-gen did not make $locale_wanted" >&2; exit 1; }
fi

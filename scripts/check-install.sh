#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that Pasmik installs as a desktop application: every file states its licence (reuse
# lint), the artwork is what make_artwork.py draws, the desktop entry and the AppStream
# metainfo validate, the manual pages read without a warning, and the Debian package that
# CPack makes from the build in build/ (or $PASMIK_BUILD_DIR) holds exactly the expected files
# and passes lintian with no error and no warning.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PASMIK_BUILD_DIR:-build}
bash scripts/deps.sh build install

reuse lint >/dev/null || { reuse lint; exit 1; }
python3 resources/make_artwork.py --check
desktop-file-validate resources/pasmik.desktop
appstreamcli validate --no-net resources/org.example.pasmik.metainfo.xml

# A build directory of its own leaves out the test suites and the benchmark, whose packages
# this script does not install; one made by scripts/test.sh is used as it is.
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPASMIK_TESTS=OFF -DPASMIK_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target pasmik pasmik-cli pasmik-man pasmik-changelog

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

expected=(
    usr/bin/pasmik
    usr/bin/pasmik-cli
    usr/share/applications/pasmik.desktop
    usr/share/icons/hicolor/16x16/apps/pasmik.png
    usr/share/icons/hicolor/32x32/apps/pasmik.png
    usr/share/icons/hicolor/48x48/apps/pasmik.png
    usr/share/icons/hicolor/64x64/apps/pasmik.png
    usr/share/icons/hicolor/128x128/apps/pasmik.png
    usr/share/icons/hicolor/256x256/apps/pasmik.png
    usr/share/metainfo/org.example.pasmik.metainfo.xml
    usr/share/doc/pasmik/copyright
    usr/share/doc/pasmik/changelog.gz
    usr/share/man/man1/pasmik.1.gz
    usr/share/man/man1/pasmik-cli.1.gz
    usr/share/man/pl/man1/pasmik.1.gz
    usr/share/man/pl/man1/pasmik-cli.1.gz
    usr/share/bash-completion/completions/pasmik-cli
)

fail() { echo "check-install: $*" >&2; exit 1; }

# Compares the files under $1 with the expected list.
check_tree() {
    local root=$1 what=$2 listed
    listed=$(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | sort)
    for f in "${expected[@]}"; do
        grep -qxF "$f" <<<"$listed" || fail "$what lacks $f"
    done
    local extra
    extra=$(grep -vxF -f <(printf '%s\n' "${expected[@]}") <<<"$listed" || true)
    [ -z "$extra" ] || fail "$what holds unexpected files: $extra"
    for n in 16 32 48 64 128 256; do
        file "$root/usr/share/icons/hicolor/${n}x${n}/apps/pasmik.png" \
            | grep -q "PNG image data, $n x $n" || fail "$what: icon ${n}x${n} is not a $n-pixel PNG"
    done
    for exe in pasmik pasmik-cli; do
        file -L "$root/usr/bin/$exe" | grep -q 'ELF' || fail "$what: $exe is not an executable"
    done
    desktop-file-validate "$root/usr/share/applications/pasmik.desktop"
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.pasmik.metainfo.xml"
    check_manual_pages "$root/usr/share/man" "$what"
    bash -n "$root/usr/share/bash-completion/completions/pasmik-cli" \
        || fail "$what: the bash completion does not parse"
}

# Each page renders without a warning from man or groff, and documents what it must.
check_manual_pages() {
    local man=$1 what=$2 page warnings text word
    local -a words
    for page in man1/pasmik.1.gz man1/pasmik-cli.1.gz pl/man1/pasmik.1.gz pl/man1/pasmik-cli.1.gz; do
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
            man --warnings -E UTF-8 -l -Tutf8 -Z "$man/$page" 2>&1 >/dev/null)
        warnings+=$(zcat "$man/$page" | groff -ww -z -k -man -Tutf8 2>&1)
        [ -z "$warnings" ] || fail "$what: $page: $warnings"
        # one line, so that a phrase the formatter broke across lines is still found
        text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man/$page" 2>/dev/null | col -b \
            | tr -s '[:space:]' ' ')
        case $page in
        # what the window offers: every band count, the coefficient, every key, the nearest
        # value, the markings window and the finder
        *pasmik.1.gz) words=(Alt+1 Alt+2 Alt+3 Alt+4 Alt+5 Alt+6 Alt+R Alt+E Alt+K Alt+O Alt+P
            F1 Alt+Z Alt+F4 Alt+S Esc Tab "3 paski" "4 paski" "5 pasków" "6 pasków" TWR ppm/K E192
            "Oznaczenia SMD i RKM" 4K7 01C Alt+D "Dobór rezystorów" Alt+W
            "Najbliższa wartość szeregu" "Inny szereg" Ctrl+Z
            /usr/bin/pasmik /usr/share/applications/pasmik.desktop) ;;
        *) words=("kolor " "opor T" "tol T" to-ohms to-colours --separator --help --version
            FirstDigit SecondDigit Multiplier ToleranceText Opor= "Tol=" "k=" error= 808080
            "+- 0.5% D" "kod T" "uzyj N" oznaczenia odczyt= EIA96= dobierz dobor= "4K7 + (1K0 | 1K0)") ;;
        esac
        for word in "${words[@]}"; do
            grep -qF -- "$word" <<<"$text" || fail "$what: $page does not mention '$word'"
        done
    done
}

# cmake --install, as a user building from source would
DESTDIR="$tmp/install" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$tmp/install" "cmake --install"

# the Debian package
rm -f "$build"/pasmik_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/pasmik_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single pasmik .deb"
deb=${debs[0]}
dpkg-deb -x "$deb" "$tmp/deb"
check_tree "$tmp/deb" "$(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Package)" = pasmik ] || fail "package name is not pasmik"
version=$(dpkg-deb -f "$deb" Version)
[ "$("$tmp/deb/usr/bin/pasmik-cli" --version)" = "pasmik-cli $version" ] \
    || fail "pasmik-cli --version does not say $version"
[ "$(zcat "$tmp/deb/usr/share/doc/pasmik/changelog.gz" | dpkg-parsechangelog -l - -S Version)" \
    = "$version" ] || fail "the changelog's newest entry is not $version"
# lintian, as Debian reads a package: nothing at the error or warning level
lintian_rc=0
lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1) || lintian_rc=$?
lintian_out=$(grep -v '^running with root privileges' <<<"$lintian_out" || true)
[ "$lintian_rc" -eq 0 ] && ! grep -qE '^[EW]: ' <<<"$lintian_out" \
    || fail "lintian (exit $lintian_rc): $lintian_out"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6gui6 fonts-dejavu-core fonts-liberation2; do
    grep -q "$dep" <<<"$depends" || fail "package does not depend on $dep ($depends)"
done
# the packaged program starts, finds its pictures and keeps running until stopped
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$tmp/deb/usr/bin/pasmik" 2>"$tmp/stderr" || rc=$?
[ "$rc" -eq 124 ] || fail "packaged pasmik ended by itself (exit $rc): $(cat "$tmp/stderr")"
! grep -q "cannot read" "$tmp/stderr" || fail "packaged pasmik: $(cat "$tmp/stderr")"

echo "check-install: $(basename "$deb") installs ${#expected[@]} files; reuse lint, desktop entry," \
    "metainfo, manual pages and lintian clean"

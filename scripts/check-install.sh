#!/usr/bin/env bash
# Checks that Pasmik installs as a desktop application: the artwork is what make_artwork.py
# draws, the desktop entry and the AppStream metainfo validate, and the Debian package that
# CPack makes from the build in build/ (or $PASMIK_BUILD_DIR) holds exactly the expected files.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PASMIK_BUILD_DIR:-build}

python3 resources/make_artwork.py --check
desktop-file-validate resources/pasmik.desktop
appstreamcli validate --no-net resources/org.example.pasmik.metainfo.xml

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target pasmik pasmik-cli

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
)

fail() { echo "check-install: $*" >&2; exit 1; }

# Compares the files under $1 with the expected list; documentation may come in addition.
check_tree() {
    local root=$1 what=$2 listed
    listed=$(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | sort)
    for f in "${expected[@]}"; do
        grep -qxF "$f" <<<"$listed" || fail "$what lacks $f"
    done
    local extra
    extra=$(grep -vxF -f <(printf '%s\n' "${expected[@]}") <<<"$listed" \
        | grep -vE '^usr/share/(doc|man)/' || true)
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
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6gui6 fonts-dejavu-core fonts-liberation2; do
    grep -q "$dep" <<<"$depends" || fail "package does not depend on $dep ($depends)"
done
# the packaged program starts, finds its pictures and keeps running until stopped
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$tmp/deb/usr/bin/pasmik" 2>"$tmp/stderr" || rc=$?
[ "$rc" -eq 124 ] || fail "packaged pasmik ended by itself (exit $rc): $(cat "$tmp/stderr")"
! grep -q "cannot read" "$tmp/stderr" || fail "packaged pasmik: $(cat "$tmp/stderr")"

echo "check-install: $(basename "$deb") installs ${#expected[@]} files; desktop entry and metainfo valid"

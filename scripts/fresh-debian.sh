#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs README commands on a fresh Debian, as a new user would: bootstraps a minimal system of
# the release SUITE (default bookworm, Debian 12; trixie is Debian 13) with mmdebstrap from the
# APT sources of this machine, clones this checkout's HEAD into it and runs each COMMAND there
# as root, in order, with nothing of this machine's installed packages. For another release
# than this machine's, its Debian archives are asked for that release instead (bookworm,
# bookworm-updates and bookworm-security become trixie, trixie-updates and trixie-security);
# archives that are not Debian's own are left out. Needs root (chroot and mounts); installs
# mmdebstrap and git when missing.
#
# Usage: scripts/fresh-debian.sh [--suite SUITE] COMMAND...
#   e.g. scripts/fresh-debian.sh 'bash scripts/run.sh' 'bash scripts/test.sh --configure-only'
#        scripts/fresh-debian.sh --suite trixie 'bash scripts/test.sh'
#
# The bootstrapped base is kept as a tarball in $PASMIK_FRESH_CACHE (default
# /var/cache/pasmik-fresh-debian, outside the clone) for a week, keyed by the release and the
# APT sources; the packages the commands download are kept there too, a folder per release.
# The fresh system lives in a new directory under ${TMPDIR:-/var/tmp} and is deleted at the
# end, after every mount inside it is gone (PASMIK_FRESH_KEEP=1 keeps it, unmounted). Each
# line of the commands' output is prefixed with the seconds since the command started.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
suite=bookworm
if [ "${1:-}" = --suite ]; then
    suite=${2:-}
    shift 2 || true
fi
variant=apt   # the Essential packages and apt: nothing a command does not install itself
cache=${PASMIK_FRESH_CACHE:-/var/cache/pasmik-fresh-debian}
max_age_days=7

die() { echo "fresh-debian: $*" >&2; exit 1; }
[ -n "$suite" ] && [ $# -ge 1 ] || die "usage: scripts/fresh-debian.sh [--suite SUITE] COMMAND..."
[ "$(id -u)" -eq 0 ] || die "needs root: it bootstraps with mmdebstrap, mounts and chroots"
bash scripts/deps.sh fresh

# --- mounts -------------------------------------------------------------------------------
root=
mounted_under() {
    # Every mount point at or below $1, deepest first (mountinfo escapes blanks as \040).
    awk -v r="$1" '{ m = $5; gsub(/\\040/, " ", m); if (m == r || index(m, r "/") == 1) print m }' \
        /proc/self/mountinfo | awk '{ print length($0) "\t" $0 }' | sort -rn | cut -f2-
}
stop_processes() {
    # Processes left running inside (an X server, a bus) would keep their mounts busy.
    local pid link signal found
    for signal in TERM KILL; do
        found=0
        for pid in $(ls /proc | grep -x '[0-9]*'); do
            link=$(readlink "/proc/$pid/root" 2>/dev/null) || continue
            if [ "$link" = "$root" ]; then
                kill "-$signal" "$pid" 2>/dev/null || true
                found=1
            fi
        done
        if [ "$found" -eq 0 ]; then
            break
        fi
        sleep 1
    done
    return 0
}
unmount_all() {
    local m
    while IFS= read -r m; do
        [ -n "$m" ] || continue
        umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null \
            || echo "fresh-debian: could not unmount $m" >&2
    done < <(mounted_under "$root")
}
cleanup() {
    local rc=$?
    # Every step runs, whatever fails: a mount left behind must not go unnoticed.
    set +e
    trap - EXIT INT TERM
    [ -n "${sources_tmp:-}" ] && rm -rf "$sources_tmp"
    if [ -n "$root" ] && [ -d "$root" ]; then
        stop_processes
        unmount_all
        local left
        left=$(mounted_under "$root")
        if [ -n "$left" ]; then
            # With this machine's /dev bound inside, deleting would empty the real /dev.
            echo "fresh-debian: still mounted, so $root is NOT deleted:" >&2
            echo "$left" >&2
            rc=1
        elif [ "${PASMIK_FRESH_KEEP:-0}" = 1 ]; then
            echo "fresh-debian: the fresh system is kept in $root"
        else
            rm -rf --one-file-system "$root"
        fi
    fi
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# --- the base system, from the cache or bootstrapped ----------------------------------------
# This machine's APT sources, as apt reads them: sources.list and the .list and .sources files.
sources=()
[ -s /etc/apt/sources.list ] && sources+=(/etc/apt/sources.list)
for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$f" ] && sources+=("$f")
done
[ ${#sources[@]} -gt 0 ] || die "this machine has no APT sources in /etc/apt"
here=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
sources_tmp=
if [ "$suite" != "$here" ]; then
    # The entries of this machine's release (its suites "$here" and "$here-*"), each asking
    # for the same suite of the wanted release: the same mirrors, keys and components.
    [ -n "$here" ] || die "this machine names no release in /etc/os-release"
    sources_tmp=$(mktemp -d)
    for f in "${sources[@]}"; do
        awk -v here="$here" -v want="$suite" '
            function swap(list,    n, i, w, out) {
                n = split(list, w, /[ \t]+/); out = ""
                for (i = 1; i <= n; i++)
                    if (w[i] == here || index(w[i], here "-") == 1)
                        out = out " " want substr(w[i], length(here) + 1)
                return substr(out, 2)
            }
            function flush() {
                if (stanza != "" && kept != "") printf "%s%s\n\n", stanza, kept
                stanza = ""; kept = ""
            }
            FILENAME ~ /\.sources$/ {
                if ($0 ~ /^[ \t]*$/) { flush(); next }
                if ($0 ~ /^Suites:/) {
                    kept = swap(substr($0, 8))
                    if (kept != "") kept = "Suites: " kept "\n"
                    next
                }
                stanza = stanza $0 "\n"; next
            }
            /^deb[ \t]/ {
                # deb [options] URI SUITE COMPONENT...
                line = $0; opts = ""
                if (match(line, /\[[^]]*\]/)) {
                    opts = substr(line, RSTART, RLENGTH) " "
                    line = substr(line, 1, RSTART - 1) substr(line, RSTART + RLENGTH)
                }
                n = split(line, w, /[ \t]+/)
                s = swap(w[3])
                if (s == "") next
                out = "deb " opts w[2] " " s
                for (i = 4; i <= n; i++) out = out " " w[i]
                print out
            }
            END { flush() }
        ' "$f" >"$sources_tmp/$(basename "$f")"
    done
    sources=()
    for f in "$sources_tmp"/*; do
        [ -s "$f" ] && sources+=("$f")
    done
    [ ${#sources[@]} -gt 0 ] \
        || die "no APT source of this machine's release ($here) to ask for $suite"
fi
key=$( { echo "$suite $variant"; cat "${sources[@]}"; } | sha256sum | cut -c1-16)
archives=$cache/archives-$suite
mkdir -p "$archives/partial"
base=$cache/$suite-$variant-$key.tar
started=$SECONDS
if [ -s "$base" ] && [ -z "$(find "$base" -mtime +"$max_age_days")" ]; then
    how="cached base $(basename "$base")"
else
    echo "fresh-debian: bootstrapping Debian $suite ($variant) from ${sources[*]}"
    rm -f "$cache"/$suite-$variant-*.tar "$cache"/new-*.tar
    # mmdebstrap tells a tarball from a directory by the name's ending
    mmdebstrap --quiet --variant="$variant" "$suite" "$cache/new-$key.tar" "${sources[@]}"
    mv "$cache/new-$key.tar" "$base"
    how="bootstrapped"
fi
root=$(mktemp -d "${TMPDIR:-/var/tmp}/pasmik-fresh-debian.XXXXXX")
chmod 755 "$root"
tar -C "$root" --numeric-owner -xf "$base"
bootstrap_seconds=$((SECONDS - started))
echo "fresh-debian: Debian $suite in $root ($how, ${bootstrap_seconds} s)"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount -t tmpfs tmpfs "$root/run"
mount -t tmpfs tmpfs "$root/tmp"
# Packages downloaded by earlier runs; what is installed still comes from apt inside.
mkdir -p "$root/var/cache/apt/archives"
mount --bind "$archives" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# dpkg without a sync after every file, as in build containers: the same packages, installed
# in a third of the time.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/pasmik-fresh-debian"

git clone --quiet --no-hardlinks "$checkout" "$root/root/pasmik"
commit=$(git -C "$root/root/pasmik" rev-parse --short HEAD)

# --- the commands ---------------------------------------------------------------------------
report=()
for cmd in "$@"; do
    echo "fresh-debian: # $cmd"
    started=$SECONDS
    rc=0
    # In the background, so that an interruption runs the clean-up at once (bash keeps a
    # trap waiting until a foreground command ends, but not a wait).
    (
        env -i HOME=/root TERM=dumb LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
            chroot "$root" bash -c "cd /root/pasmik && $cmd" 2>&1 \
            | while IFS= read -r line; do printf '[%5d s] %s\n' $((SECONDS - started)) "$line"; done
    ) &
    wait $! || rc=$?
    [ "$rc" -eq 0 ] || die "'$cmd' failed (exit $rc) on a fresh Debian $suite"
    report+=("'$cmd' ($((SECONDS - started)) s)")
    stop_processes
done
echo "fresh-debian: proved on a fresh Debian $suite ($variant variant, none of this machine's" \
    "packages, commit $commit, base ${bootstrap_seconds} s): $(IFS=,; echo "${report[*]}" | sed 's/,/, then /g') exited 0 as root"

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real pasmik binary on a Wayland compositor (weston, started with --debug so that its
screenshooter may be used): it starts natively, the compositor shows its window, it prints no
warning, and a SIGTERM closes it with status 0. What the windows do under input is checked by
pasmik-wayland-test, which drives the same windows on the same compositor.

Usage: wayland_smoke.py PASMIK_BINARY WORK_DIR   (WAYLAND_DISPLAY and XDG_RUNTIME_DIR set)
"""

import glob
import os
import signal
import subprocess
import sys

from xdesk import E2EError, check, run, wait_for

GOLD = (239, 186, 3)      # band 4 at start-up
BAND_SIZE = (23, 133)     # band 4 (25 x 135) inside its one-pixel edge


def compositor_picture(work):
    """The compositor's whole output, as (width, height, rgb bytes)."""
    for old in glob.glob(os.path.join(work, "wayland-screenshot-*.png")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], cwd=work, check=True, timeout=20,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shots = glob.glob(os.path.join(work, "wayland-screenshot-*.png"))
    check(len(shots) == 1, f"weston-screenshooter wrote {shots}")
    size = run("identify", "-format", "%w %h", shots[0]).split()
    width, height = int(size[0]), int(size[1])
    data = run("convert", shots[0], "-depth", "8", "rgb:-")
    return width, height, data


def gold_band(picture):
    """The bounding box of the gold pixels: band 4 of the main window when it is shown."""
    width, height, data = picture
    xs, ys = [], []
    for y in range(0, height):
        row = data[y * width * 3:(y + 1) * width * 3]
        start = 0
        while True:
            i = row.find(bytes(GOLD), start)
            if i < 0:
                break
            if i % 3 == 0:
                xs.append(i // 3)
                ys.append(y)
            start = i + 1
    if not xs:
        return None
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def main():
    binary, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", LC_ALL="C.UTF-8")
    program = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
    try:
        band = wait_for("the compositor to show band 4 of the main window",
                        lambda: gold_band(compositor_picture(work)), timeout=20, interval=0.2)
        check(band[2:] == BAND_SIZE, f"band 4 shown as {band}, expected {BAND_SIZE}")
        check(program.poll() is None, "pasmik ended by itself")
        program.send_signal(signal.SIGTERM)
        output, _ = program.communicate(timeout=10)
    except (E2EError, subprocess.SubprocessError) as error:
        program.kill()
        print(f"FAIL: {error}", file=sys.stderr)
        return 1
    check(program.returncode == 0, f"exit status {program.returncode}")
    text = output.decode(errors="replace").strip()
    check(text == "", f"pasmik printed on Wayland:\n{text}")
    print(f"wayland_smoke: window shown (band 4 at {band[:2]}), no warnings, closed on SIGTERM")
    return 0


if __name__ == "__main__":
    sys.exit(main())

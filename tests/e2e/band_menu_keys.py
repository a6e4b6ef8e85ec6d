#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Alt+3 pressed many times on the real pasmik binary on X11: band 3's menu must stay open.

Usage: band_menu_keys.py PASMIK_BINARY WORK_DIR [--presses N] [--only WAY ...]
       (DISPLAY set; with or without a window manager)

Each way of pressing Alt+3 (at once or held, Alt or the digit let go first, the digit held
until it repeats, Alt put back by xdotool's --clearmodifiers or pressed again) is sent N times
through xdotool. The X server's map notices for the program's pop-up windows, read from xev
on the root window, tell when a menu opened. Once the program has answered a ping sent after
the keys, it has handled all of them: a menu it closed for one of them is no longer viewable,
and has closed by itself. Then Alt+1 pressed while band 3's menu is open must open band 1's
menu in its place. The counts are printed per way; the run fails when any menu
closed by itself or a press opened none.
"""

import argparse
import os
import queue
import re
import subprocess
import sys
import threading
import time

from focus_probe import FocusProbe
from xdesk import (E2EError, Pinger, check, find_window, geometry, is_viewable, report_failure,
                   run)

# The ways of pressing Alt+3, as xdotool command chains.
PRESSES = {
    "at_once": ["key", "alt+3"],  # xdotool lets go of Alt first
    "at_once_digit_first": ["keydown", "alt", "keydown", "3", "keyup", "3", "keyup", "alt"],
    "held_60ms": ["keydown", "alt+3", "sleep", "0.06", "keyup", "alt+3"],
    "held_60ms_digit_first": ["keydown", "alt", "keydown", "3", "sleep", "0.06",
                              "keyup", "3", "keyup", "alt"],
    "alt_let_go_late": ["keydown", "alt", "keydown", "3", "keyup", "3", "sleep", "0.3",
                        "keyup", "alt"],
    # Past the X server's repeat delay (660 ms unless set otherwise), so the digit repeats.
    "digit_repeating": ["keydown", "alt", "keydown", "3", "sleep", "0.9", "keyup", "3",
                        "keyup", "alt"],
    # With Alt already down, --clearmodifiers lets go of it and presses it again afterwards.
    "clearmodifiers_alt_held": ["keydown", "alt", "key", "--clearmodifiers", "alt+3",
                                "keyup", "alt"],
    "alt_pressed_again": ["keydown", "alt", "keydown", "3", "keyup", "3", "keyup", "alt",
                          "keydown", "alt", "keyup", "alt"],
}

# Band 1's menu opens this far left of band 3's, as the window's anchors lie.
BAND1_LEFT_OF_BAND3 = 100


class PopupWatch:
    """Map and unmap notices of override-redirect windows, from `xev -root`."""

    def __init__(self):
        self.events = queue.Queue()
        self.xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                    stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        popups = set()
        kind = None
        for line in self.xev.stdout:
            if line.startswith(("MapNotify", "UnmapNotify")):
                kind = line.split()[0]
                continue
            m = re.search(r"window (0x[0-9a-f]+), (override YES|from_configure NO)", line)
            if kind and m:
                wid = int(m.group(1), 16)
                if kind == "MapNotify":
                    popups.add(wid)
                    self.events.put(("map", wid))
                elif wid in popups:
                    # An unmap is told twice: as the server saw it and as the client's
                    # synthetic notice; the first one counts.
                    popups.discard(wid)
                    self.events.put(("unmap", wid))
            kind = None

    def next(self, timeout):
        try:
            return self.events.get(timeout=timeout)
        except queue.Empty:
            return None

    def settle(self, pinger, timeout=10.0):
        """Drops every notice up to a marker window that `pinger` maps and unmaps now: what
        happened before it has been reported, and nothing of it is left to read."""
        marker = pinger.mark()
        deadline = time.monotonic() + timeout
        while True:
            event = self.next(max(deadline - time.monotonic(), 0))
            if event is None:
                raise E2EError("xev did not report the marker window")
            if event == ("unmap", marker):
                return

    def stop(self):
        self.xev.kill()
        self.xev.wait()


def close_with_escape(watch):
    run("xdotool", "key", "Escape")
    closed = watch.next(2.0)
    check(closed and closed[0] == "unmap", "Esc did not close the menu")


def press_once(watch, pinger, main_window, chain):
    """Sends one press; returns "stayed", "closed" (by itself) or "none" (no menu opened)."""
    run("xdotool", *chain)
    opened = watch.next(2.0)
    if not opened or opened[0] != "map":
        return "none"
    pinger.ping(main_window)
    if not is_viewable(opened[1]):
        return "closed"
    close_with_escape(watch)
    return "stayed"


def second_band_key(watch):
    """Alt+1 while band 3's menu is open: band 3's closes and band 1's opens left of it."""
    run("xdotool", "key", "alt+3")
    opened = watch.next(2.0)
    check(opened and opened[0] == "map", "Alt+3 opened no menu")
    band3_x = geometry(opened[1])[0]
    run("xdotool", "key", "alt+1")
    closed, reopened = watch.next(2.0), watch.next(2.0)
    check(closed and closed[0] == "unmap" and closed[1] == opened[1],
          "Alt+1 left band 3's menu open")
    check(reopened and reopened[0] == "map", "Alt+1 opened no menu over band 3's")
    band1_x = geometry(reopened[1])[0]
    check(band1_x == band3_x - BAND1_LEFT_OF_BAND3,
          f"the menu Alt+1 opened is at x {band1_x}, band 3's was at {band3_x}")
    close_with_escape(watch)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("work")
    parser.add_argument("--presses", type=int, default=50)
    parser.add_argument("--only", choices=sorted(PRESSES), action="append")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
    probe = FocusProbe(args.work, env)
    log = open(os.path.join(args.work, "pasmik.log"), "wb")
    watch = PopupWatch()
    pinger = Pinger()
    program = subprocess.Popen([args.binary], env=env, stdout=log, stderr=subprocess.STDOUT)
    counts = {}
    try:
        main_window = find_window(program.pid, "Pasmik")
        probe.check_loaded(program.pid)
        # The pointer stays off the menus, and the keys go to the main window with or
        # without a window manager.
        run("xdotool", "mousemove", "3", "3")
        run("xdotool", "windowfocus", "--sync", str(main_window))
        watch.settle(pinger)  # xev has chosen its events once it reports the marker
        for name, chain in PRESSES.items():
            if args.only and name not in args.only:
                continue
            seen = {"stayed": 0, "closed": 0, "none": 0}
            for _ in range(args.presses):
                seen[press_once(watch, pinger, main_window, chain)] += 1
                # Every key handled and every notice read before the next press.
                pinger.ping(main_window)
                watch.settle(pinger)
            counts[name] = seen
            print(f"{name}: {seen['closed']} of {args.presses} menus closed by themselves, "
                  f"{seen['none']} presses opened none", flush=True)
        closed = sum(c["closed"] for c in counts.values())
        none = sum(c["none"] for c in counts.values())
        total = sum(sum(c.values()) for c in counts.values())
        print(f"band_menu_keys: {closed} of {total} menus closed by themselves, "
              f"{none} presses opened none")
        check(closed == 0 and none == 0,
              f"{closed} menus closed by themselves, {none} presses opened none")
        for _ in range(5):
            second_band_key(watch)
            pinger.ping(main_window)
            watch.settle(pinger)
        print("band_menu_keys: Alt+1 over band 3's menu opens band 1's, 5 of 5")
        check(program.poll() is None, "the program ended")
        probe.check_none("the run")
    except (E2EError, subprocess.SubprocessError) as error:
        report_failure(error, args.work, [f"{n}: {c}" for n, c in counts.items()])
        return 1
    finally:
        watch.stop()
        pinger.close()
        if program.poll() is None:
            program.kill()
            program.wait()
        log.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A random-input run of a sanitizer build of pasmik on X11 with a window manager.

Usage: random_input.py PASMIK_BINARY WORK_DIR [--seed N] [--actions N] [--minutes M]

Random clicks (either button), key presses, typed texts and clipboard pastes go to whichever
of the program's windows are shown: the main window with four, five or six bands, its band
menus, the resistor menu, Opor's context menu, its error boxes, the about window, the
markings window (Alt+S) and the finder window, which a share of the steps opens (Alt+D or the
resistor menu), types values into, changes the series of and picks parts in. Texts include
markup, NUL bytes, invalid UTF-8, very long texts, non-Latin scripts and printed codes. The
seed is printed first, so a failing run can be replayed with --seed. Each click is pressed and
let go before the next input, as by a hand.
The run passes when the program takes every one of the actions and is alive after each, shows
no button drawn pressed once it has caught up, opens the resistor menu at the first right click
at the end, answers a normal conversion correctly then, and exits with status 0
when closed, with no report from the sanitizers but a leak of a system library that tests/e2e/system_leaks.supp forgives
(the program then exits with the sanitizers' status). --minutes only guards against a hang:
a run that reaches it fails. By default it allows a second per action, several times what a
slow machine with both cores busy needs.
"""

import argparse
import collections
import glob
import os
import random
import subprocess
import sys
import time

import sanitizer_report
from focus_probe import FocusProbe
from layout import (ABOUT, ABOUT_CLOSE, BAND_CENTRE, CLOSE, CLOSE_BOX, GOLD, KOD, KOLOR_TO_OPOR,
                    MARKING_RKM, MARKINGS_CLOSE, MARKINGS_SIZE, OPOR, OPOR_TO_KOLOR, READ_OUT, RED,
                    RESISTOR, SIX_CENTRE, TOL, TWR, USE, VIOLET, YELLOW)
from layout import (FINDER_CLOSE, FINDER_ROWS, FINDER_SIZE, FINDER_TITLE, SZEREG, WARTOSC,
                    finder_part)
from x11_e2e import band_colours, buttons_drawn_pressed, fill_fields, read_field, switch_bands
from xdesk import (LATE_RELEASES, E2EError, activate, active_window, check, click,
                   desktop_state, fake_opener, find_window, geometry, input_focus, is_viewable,
                   key, managed_frame, run, set_clipboard, visible_windows, wait_for,
                   wait_for_buttons_up, wait_for_free_pointer, wait_until_caught_up,
                   window_manager_running, window_name)

# Every wait of the run is bounded by this only to catch a hang. A step that leaves 32 767
# characters in a field makes the sanitizer build slow at everything it draws there; with both
# cores of the development machine kept busy, the longest wait for the program took 22 s.
HANG = 600.0

TYPED = [
    "4700", "0,47", "0.1", "990000000", "-5", "1e308", "1e-400", "NaN", "inf", " 12 ", "",
    "<b>47</b>", "&lt;", "<img src=\"/usr/share/pixmaps/debian-logo.png\">", "<a href=x>y</a>",
    "+- 5% J", "+- 0.05%", "%s%n%x", "\\0", "Ωμέγα", "日本語の抵抗", "עברית", "Ελληνικά 4,7",
    "Zażółć gęślą jaźń", "🙂47", "١٢٣", "e", "E5", "..", ",", "+-",
    "01C", "47R", "4K7J", "R47", "2M2", "4m7", "472", "4701", "0", "96F", "1234567890123456R",
]
PASTED = [
    b"47\x0000", b"\x00", b"<b>\x00</b>", b"\xff\xfe\xfd", b"4" * 100000,
    ("Ж" * 20000).encode(), b"1" * 5000 + b"e" + b"9" * 5000, b"\xe2\x80\xae123",
    b"<img src=\"file:///etc/passwd\">\x00x",
]
KEYS = [
    "Return", "Escape", "Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Home", "End",
    "BackSpace", "Delete", "space", "ctrl+a", "ctrl+z", "ctrl+shift+z", "ctrl+x", "ctrl+c",
    "ctrl+v", "Menu", "F1", "alt+Down", "Page_Down", "e", "a", "z", "1", "c", "s",
    "alt+1", "alt+2", "alt+3", "alt+4", "alt+5", "alt+6", "alt+r", "alt+e", "4", "5", "6", "p",
    "alt+s", "o",
]
# Where clicks on the main window mostly go: the bands of every count, the resistor (its own
# menu on a right click), the fields and the buttons but "Zamknij".
CONTROLS = sorted(set(BAND_CENTRE.values()) | set(SIX_CENTRE.values())) + [
    RESISTOR, OPOR, TOL, TWR, KOLOR_TO_OPOR, OPOR_TO_KOLOR, ABOUT]
# And on the markings window: "Kod:", both "Użyj", the RKM row and its "Zamknij".
MARKINGS_CONTROLS = [KOD, USE[1], USE[2], MARKING_RKM, MARKINGS_CLOSE]
# And on the finder window: Wartość, Szereg, the parts of the first rows and its "Zamknij".
FINDER_CONTROLS = [WARTOSC, SZEREG, FINDER_CLOSE] + [finder_part(row, part)
                                                     for row in range(4) for part in range(3)]
# Values the finder lists rows for, from one to three parts, in either decimal separator, as
# well as the texts typed anywhere.
FINDER_VALUES = ["5000", "1234.5", "1234,5", "1234.56789", "4K7", "0.1", "100M", "2R2", "47k"]


def random_point(rng, wid, main_window):
    g = geometry(wid)
    if not g or not g[4]:
        return None
    width, height = g[2], g[3]
    main = g if wid == main_window else geometry(main_window)
    for _ in range(20):
        controls = (CONTROLS if wid == main_window
                    else MARKINGS_CONTROLS if (width, height) == MARKINGS_SIZE
                    else FINDER_CONTROLS if (width, height) == FINDER_SIZE else None)
        if controls and rng.random() < 0.6:
            # Mostly the controls, where something happens.
            x, y = rng.choice(controls)
            x, y = x + rng.randint(-8, 8), y + rng.randint(-6, 6)
        else:
            x, y = rng.randrange(width), rng.randrange(height)
        # The main window's "Zamknij" would end the run early; it may also lie over a point
        # of another window, such as an error box placed under the main window.
        left, top, right, bottom = CLOSE_BOX
        if main and left <= g[0] + x - main[0] <= right and top <= g[1] + y - main[1] <= bottom:
            continue
        return x, y, g[0] + x, g[1] + y, (width, height) == MARKINGS_SIZE
    return None


# --- the finder window: opened, typed into, its series changed and its parts picked ---------
# A finder window is far larger than a control, so these go to it on purpose: random clicks
# alone would seldom open it and seldom hit a drawn part.

def shown_finder(pid):
    """The finder window while it is shown, or None."""
    for wid in visible_windows(pid):
        if window_name(wid) == FINDER_TITLE and is_viewable(wid):
            return wid
    return None


def finder_by_keys(rng, finder, main_window):
    run("xdotool", "key", "--delay", "1", "alt+d", check=False)
    return "Alt+D"


def finder_by_menu(rng, finder, main_window):
    # The resistor menu at the pointer, and "Dobór rezystorów..." by its access key.
    run("xdotool", "mousemove", "--window", str(main_window), str(RESISTOR[0]), str(RESISTOR[1]),
        "click", "--delay", "1", "3", check=False)
    # Like every click of the run, this one's release is in before the next input.
    wait_for_buttons_up(HANG)
    run("xdotool", "key", "--delay", "1", "d", check=False)
    return "the resistor menu's Dobór rezystorów..."


def finder_value(rng, finder, main_window):
    text = rng.choice(FINDER_VALUES if rng.random() < 0.7 else TYPED)
    click(finder, *WARTOSC)
    run("xdotool", "key", "--delay", "1", "ctrl+a", check=False)
    if text:
        run("xdotool", "type", "--delay", "2", "--", text, check=False)
    return f"Wartość {text!r}"


def finder_series(rng, finder, main_window):
    # Szereg's list opens on a click; keys move in it and Enter takes the series.
    keys = [rng.choice(["Up", "Down", "Home", "End"]) for _ in range(rng.randint(1, 3))]
    click(finder, *SZEREG)
    run("xdotool", "key", "--delay", "1", *keys, "Return", check=False)
    return f"Szereg {' '.join(keys)}"


def finder_pick(rng, finder, main_window):
    row, part = rng.randrange(FINDER_ROWS), rng.randrange(3)
    click(finder, *finder_part(row, part))
    if rng.random() < 0.5:
        return f"a click on part {part} of row {row}"
    # From there by the keys, and Enter picks where the cursor stands.
    keys = [rng.choice(["Up", "Down", "Left", "Right", "Home", "End", "Page_Down"])
            for _ in range(rng.randint(1, 4))]
    run("xdotool", "key", "--delay", "1", *keys, "Return", check=False)
    return f"part {part} of row {row}, then {' '.join(keys)} and Enter"


# Those that open it, and those that use it once it is shown (one of which shows it again).
FINDER_OPENERS = [finder_by_keys, finder_by_menu]
FINDER_ACTIONS = [finder_value, finder_value, finder_series, finder_pick, finder_pick,
                  finder_pick, finder_by_keys]


def finder_step(rng, pid, main_window, counts):
    finder = shown_finder(pid)
    action = rng.choice(FINDER_ACTIONS if finder else FINDER_OPENERS)
    counts["finder opened" if action in FINDER_OPENERS else "finder used"] += 1
    return "finder: " + action(rng, finder, main_window)


def one_step(rng, pid, main_window, counts, windows):
    """Sends one random input; returns what it sent, for a failure report.
    Listing the windows costs more than a step, so it is refreshed every few steps; a click
    into a window closed meanwhile just goes nowhere."""
    if counts["steps"] % 4 == 0 or not windows:
        windows[:] = visible_windows(pid)
    counts["steps"] += 1
    if rng.random() < 0.08:
        return finder_step(rng, pid, main_window, counts)
    roll = rng.random()
    if roll < 0.45 and windows:
        wid = rng.choice(windows)
        point = random_point(rng, wid, main_window)
        if point:
            button = 1 if rng.random() < 0.8 else 3
            run("xdotool", "mousemove", "--window", str(wid), str(point[0]), str(point[1]),
                "click", "--delay", "1", str(button), check=False)
            # As a hand would, the next input only once this click's release is in.
            wait_for_buttons_up(HANG)
            counts["clicks"] += 1
            counts["markings window clicks"] += point[4]
            return (f"button {button} at {point[:2]} in window {wid} "
                    f"(screen {point[2:]}, main window {main_window})")
        return None
    if roll < 0.75:
        name = rng.choice(KEYS)
        run("xdotool", "key", "--delay", "1", name, check=False)
        counts["keys"] += 1
        return f"key {name}"
    if roll < 0.92:
        text = rng.choice(TYPED)
        if text:
            run("xdotool", "type", "--delay", "2", "--", text, check=False)
        counts["typed"] += 1
        return f"typed {text[:40]!r}{'...' if len(text) > 40 else ''}"
    data = rng.choice(PASTED)
    set_clipboard(data)
    key("ctrl+v")
    counts["pasted"] += 1
    return f"pasted {data[:40]!r}{'...' if len(data) > 40 else ''}"


def bring_to_front(wid):
    run("xdotool", "windowraise", str(wid), check=False)
    try:
        run("xdotool", "windowactivate", "--sync", str(wid), check=False, timeout=5)
    except subprocess.TimeoutExpired:
        pass  # The window manager may refuse; the key then goes where the focus is.


def quiet_down(pid, main_window, lost_activation):
    """Closes menus, error boxes and the about window left open by the random steps, and
    returns once the desktop is quiet, with only the main window shown and active.

    openbox can lose the main window's activation for good: when a client sets the X input
    focus itself, with a newer time, while openbox is still behind on a click on the desktop,
    openbox's own focus change is refused after it has noted that no window is active, and
    the focus, still on the window, never moves again to tell it otherwise. Neither a request
    to activate nor a click on the window changes that; a click on the desktop and then one on
    the window do. That is done here, as a person would, and each time is added to
    `lost_activation` with the state it was seen in, which the run reports."""
    def others():
        return [w for w in visible_windows(pid) if w != main_window and is_viewable(w)]
    deadline = time.monotonic() + HANG
    while True:
        # Input held back by a frozen pointer (the window manager's click-to-focus grab
        # behind a burst of clicks) is delivered once it thaws, and may still open an error
        # box; only after that, and after the program has worked through it, is the count
        # of open windows final.
        wait_for_free_pointer(HANG)
        wait_until_caught_up(pid, timeout=HANG)
        left = others()
        if not left:
            try:
                activate(main_window, timeout=5)
                return
            except E2EError:
                pass  # Something not listed (a box hidden with a minimised window) holds it.
            if active_window() is None and input_focus() == main_window:
                check(time.monotonic() < deadline,
                      "the main window could not be activated again; recoveries tried: "
                      f"{len(lost_activation)}\n{desktop_state(pid)}")
                lost_activation.append(desktop_state(pid))
                run("xdotool", "mousemove", "5", "1000", "click", "1", check=False)
                wait_for_buttons_up(HANG)
                wait_for_free_pointer(HANG)
                click(main_window, *READ_OUT)
                continue
        check(time.monotonic() < deadline,
              f"the desktop did not settle; windows left open: {left}\n{desktop_state(pid)}")
        # A minimised main window hides its error box with it, and that modal box still
        # blocks the about window: restoring the main window shows the box again.
        bring_to_front(main_window)
        wait_until_caught_up(pid, timeout=HANG)
        # The about window asks the window manager for no close button, so a close request
        # may be refused; Esc closes it as it closes menus and error boxes. Each window is
        # raised and activated first: one left behind the main window would get neither the
        # key nor a click on its "Zamknij", which would land on the main window instead.
        for wid in others():
            bring_to_front(wid)
            key("Escape")
            wait_until_caught_up(pid, timeout=HANG)
        for wid in others():
            if window_name(wid) == "O Programie...":
                bring_to_front(wid)
                click(wid, *ABOUT_CLOSE)
            elif window_name(wid) == FINDER_TITLE:
                bring_to_front(wid)
                click(wid, *FINDER_CLOSE)


def check_buttons_up(pid, main_window):
    """Fails when a button of the main window is drawn pressed while no pointer button is
    held. Checked only with no other window of the program shown, which might lie over the
    buttons; a shortcut's animated click draws its button pressed for 100 ms, so a button
    seen pressed is looked at again after that."""
    if not is_viewable(main_window) or any(
            w != main_window and is_viewable(w) for w in visible_windows(pid)):
        return
    pressed = buttons_drawn_pressed(main_window)
    if pressed:
        time.sleep(0.3)
        pressed = buttons_drawn_pressed(main_window)
    check(not pressed, f"{pressed} drawn pressed with no pointer button held\n"
          f"{desktop_state(pid)}")


def back_to_four_bands(pid, main_window):
    """Switches to four bands through the resistor menu; a right click on the resistor that
    opens no menu fails the run."""
    try:
        switch_bands(pid, main_window, managed_frame(main_window), 4)
    except E2EError as error:
        if "a pop-up menu" in str(error):
            raise E2EError(f"a right click on the resistor opened no menu ({error})\n"
                           f"{desktop_state(pid)}") from error
        raise


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("work")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--actions", type=int, default=2500)
    parser.add_argument("--minutes", type=float, default=None)
    args = parser.parse_args()
    minutes = args.minutes if args.minutes is not None else max(10.0, args.actions / 60)
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    print(f"random_input: seed {seed} (replay with --seed {seed})", flush=True)
    rng = random.Random(seed)

    os.makedirs(args.work, exist_ok=True)
    # Without one, nothing activates a window, and the run would only measure that.
    if not window_manager_running():
        print("FAIL: no window manager runs on this display; the run needs one (scripts/e2e.sh "
              "starts openbox)", file=sys.stderr)
        return 1
    for old in glob.glob(os.path.join(args.work, "sanitizer.*")):
        os.remove(old)
    bindir, _ = fake_opener(args.work)
    log_path = os.path.join(args.work, "sanitizer")
    env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
               PATH=bindir + os.pathsep + os.environ["PATH"],
               **sanitizer_report.environment(log_path))
    probe = FocusProbe(args.work, env)
    output = open(os.path.join(args.work, "pasmik.log"), "wb")
    program = subprocess.Popen([args.binary], env=env, stdout=output, stderr=subprocess.STDOUT)
    counts = {"steps": 0, "clicks": 0, "markings window clicks": 0, "keys": 0, "typed": 0,
              "pasted": 0, "finder opened": 0, "finder used": 0}
    windows = []
    recent = collections.deque(maxlen=40)
    started = time.monotonic()
    step = 0
    longest_wait = 0.0
    try:
        main_window = find_window(program.pid, "Pasmik", timeout=HANG)
        probe.check_loaded(program.pid)
        for step in range(1, args.actions + 1):
            recent.append((step, one_step(rng, program.pid, main_window, counts, windows)))
            if step % 25 == 0:
                check(program.poll() is None,
                      f"pasmik ended at step {step}, exit status {program.returncode}")
                # Keeps the program from falling far behind its input, so each step meets
                # the windows it was aimed at.
                waited = time.monotonic()
                wait_until_caught_up(program.pid, timeout=HANG)
                longest_wait = max(longest_wait, time.monotonic() - waited)
                check_buttons_up(program.pid, main_window)
            if step % 500 == 0:
                print(f"random_input: {step} steps in {time.monotonic() - started:.0f} s",
                      flush=True)
            check(step == args.actions or time.monotonic() - started < minutes * 60,
                  f"the time limit of {minutes:.0f} minutes was reached after {step} of "
                  f"{args.actions} steps")
        check(program.poll() is None,
              f"pasmik ended at step {step}, exit status {program.returncode}")

        # Afterwards the window still answers a normal conversion. The random burst can
        # leave the window manager behind (a frozen pointer) and no window active; a first
        # click into an inactive window's field may leave the focus where it was. So the run
        # waits for the desktop and activates the window first, as a person's Alt+Tab would.
        settled = time.monotonic()
        lost_activation = []
        quiet_down(program.pid, main_window, lost_activation)
        for state in lost_activation:
            print("random_input: openbox had lost the main window's activation (the input "
                  "focus on it, no active window); a click on the desktop and one on the window "
                  f"brought it back. The state seen:\n{state}", flush=True)
        settled = time.monotonic() - settled
        check_buttons_up(program.pid, main_window)
        back_to_four_bands(program.pid, main_window)
        retries = fill_fields(main_window, (OPOR, "4700"), (TOL, "+- 5% J"))
        click(main_window, *OPOR_TO_KOLOR)
        wait_for("bands yellow, violet, red, gold after the random run",
                 lambda: band_colours(main_window) == [YELLOW, VIOLET, RED, GOLD], HANG)
        check(read_field(main_window, OPOR) == "4700", "Opor does not read 4700")
        click(main_window, *CLOSE)
        wait_for("pasmik to end", lambda: program.poll() is not None, timeout=HANG)
    except (E2EError, subprocess.SubprocessError) as error:
        shot = os.path.join(args.work, "failure.png")
        subprocess.run(["import", "-silent", "-window", "root", shot], check=False)
        print(f"FAIL (seed {seed}, step {step}): {error}\n(screenshot {shot})", file=sys.stderr)
        for late in LATE_RELEASES:
            print(f"a button held for long earlier: {late}", file=sys.stderr)
        print("the last steps:", file=sys.stderr)
        for number, sent in recent:
            print(f"  {number}: {sent}", file=sys.stderr)
        if program.poll() is None:
            print(desktop_state(program.pid), file=sys.stderr)
            program.kill()
        program.wait()
        for report in glob.glob(log_path + ".*"):
            print(open(report, errors="replace").read(), file=sys.stderr)
        return 1
    finally:
        output.close()
    for late in LATE_RELEASES:
        print(f"random_input: a button held for long: {late}", flush=True)
    reports = sanitizer_report.reports(log_path)
    forgiven, faults, texts = sanitizer_report.judge_files(reports)
    if faults:
        for text in texts:
            print(text, file=sys.stderr)
        print(f"FAIL (seed {seed}): sanitizer reports {reports}:", file=sys.stderr)
        for fault in faults:
            print(f"  {fault}", file=sys.stderr)
        return 1
    # After a forgiven leak the sanitizers still end the program with their own status.
    expected = sanitizer_report.EXIT_STATUS if forgiven else 0
    if program.returncode != expected:
        print(f"FAIL (seed {seed}): exit status {program.returncode}, expected {expected}",
              file=sys.stderr)
        return 1
    direct = probe.failure()
    if direct:
        print(f"FAIL (seed {seed}): {direct}", file=sys.stderr)
        return 1
    print(f"random_input: {step} steps ({counts}) in {time.monotonic() - started:.0f} s, "
          f"no crash, no sanitizer report"
          f"{' but forgiven system leaks (' + '; '.join(forgiven) + ')' if forgiven else ''}, "
          f"conversion correct afterwards (longest wait for the program {longest_wait:.1f} s, "
          f"desktop settled in {settled:.1f} s, fields retyped {retries} times, activation "
          f"lost by the window manager {len(lost_activation)} times, buttons held for long "
          f"{len(LATE_RELEASES)} times, every focus change "
          "through the window manager)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

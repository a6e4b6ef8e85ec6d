#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end on X11 with a real window manager: the real pasmik binary, used as a person does.

Usage: x11_e2e.py PASMIK_BINARY WORK_DIR
(DISPLAY set, a window manager running, its process id in PASMIK_E2E_WM_PID)

Opens band 3's menu with a click and picks a colour, types a value and converts both ways,
triggers the error box, opens the about window (its links reach the desktop's xdg-open),
closes it, switches to six bands and back (colours by click and by keys, both conversions,
the nearest value), lets the window manager fall behind while the tolerance list opens and
closes and checks that a click still activates the window, switches to three bands and back,
opens the markings window by Alt+S and by the resistor menu (a code read into the fields and
the bands, a marking copied, Esc, a close request), opens the finder window by Alt+D and by the
resistor menu (where it stands, the parts of a value drawn in their series' bands, a part picked
by a click and one by the keys into Opor and the main window's bands, Szereg by its own Alt+S,
Esc, a close request), and closes the program. It reads what the
windows show: pixels, the clipboard and the window properties the window manager acts on.
tests/e2e/focus_probe.c, preloaded, records any X input focus change the program makes past
the window manager, and the run fails on one.
"""

import os
import signal
import subprocess
import sys

from focus_probe import FocusProbe
from layout import (ABOUT, ABOUT_CLOSE, ABOUT_FRAME_AT, ABOUT_HINTS, ABOUT_LINKS, ABOUT_SIZE,
                    BAND_CENTRE, BLACK, BLUE, BROWN, BUTTONS, CLOSE, FINDER_HINTS, FINDER_ITEM,
                    FINDER_SIZE, FINDER_TITLE, GOLD, GREEN, KOLOR_TO_OPOR, MAIN_FRAME_AT,
                    MAIN_HINTS, MAIN_SIZE, MARKING_RKM, MARKINGS_HINTS, MARKINGS_ITEM,
                    MARKINGS_SIZE, MARKINGS_TITLE, MENU_ANCHOR, OPOR, OPOR_TO_KOLOR, ORANGE,
                    PRESSED_BOTTOM_RIGHT, PRESSED_TOP_LEFT, READ_OUT, RED, RESISTOR, SIX_ANCHOR,
                    SIX_CENTRE, TOL, TWR, VIOLET, YELLOW, count_item, finder_bands, finder_part)
from xdesk import (E2EError, Shot, activate, active_window, atoms, cardinals, check, click,
                   copy_from_focus, fake_opener, find_window, geometry, input_focus, is_viewable,
                   key, managed_frame, new_popup, opened, report_failure, run, transient_for,
                   type_text, visible_windows, wait_for, wait_for_free_pointer, wait_for_pixel)

# 1234.5 as the finder lists it on E24: (row, part, band count) of parts and their bands;
# the second is picked by the keys, and Opor then reads its text. On E192 the first part, 1K23,
# has five bands.
E24_PARTS = [((0, 0, 4), [BROWN, RED, RED, GOLD], "1200"),     # 1K2, one part
             ((7, 1, 4), [RED, VIOLET, BLACK, GOLD], "27"),    # 1K2 + 27R + 7R5
             ((7, 2, 4), [VIOLET, GREEN, GOLD, GOLD], "7.5")]
KEY_PICKED = E24_PARTS[1]
E192_PART, E192_PART_BANDS = (0, 0, 5), [BROWN, RED, ORANGE, BROWN, GREEN]

NO_GROW = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
           "_NET_WM_ACTION_RESIZE"}


def check_window_manager_hints(wid, expected, what):
    hints = cardinals(wid, "_MOTIF_WM_HINTS")
    check(hints is not None and hints[:3] == expected,
          f"{what}: _MOTIF_WM_HINTS {hints}, expected {expected}")
    allowed = set(wait_for(f"{what}: _NET_WM_ALLOWED_ACTIONS",
                           lambda: atoms(wid, "_NET_WM_ALLOWED_ACTIONS")))
    check("_NET_WM_ACTION_MOVE" in allowed, f"{what}: not movable: {sorted(allowed)}")
    check(not (allowed & NO_GROW), f"{what}: the window manager offers {allowed & NO_GROW}")
    # And a maximise request is refused: the window manager handles requests in order, so once
    # the "above" state asked for after it shows, the maximise request has been dealt with.
    size = geometry(wid)[2:4]
    wmctrl = ["wmctrl", "-i", "-r", hex(wid), "-b"]
    subprocess.run(wmctrl + ["add,maximized_vert,maximized_horz"], check=True, timeout=10)
    subprocess.run(wmctrl + ["add,above"], check=True, timeout=10)
    state = wait_for(f"{what}: the above state",
                     lambda: (lambda s: s if "_NET_WM_STATE_ABOVE" in s else None)(
                         atoms(wid, "_NET_WM_STATE")))
    check(not any("MAXIMIZED" in a for a in state), f"{what}: maximised: {state}")
    check(geometry(wid)[2:4] == size, f"{what}: resized to {geometry(wid)[2:4]}")
    subprocess.run(wmctrl + ["remove,above"], check=True, timeout=10)


def beside(main, frame, width):
    """Where a tool window `width` wide first puts its outer frame: at the main window's top,
    8 pixels right of its frame, or, when the screen has no room there, as far left of it,
    but not past the screen's left edge."""
    left, right, _, _ = cardinals(main, "_NET_FRAME_EXTENTS")
    screen_width = int(run("xdotool", "getdisplaygeometry").split()[0])
    x = frame[0] + left + MAIN_SIZE[0] + right + 8
    if x + width > screen_width - 1:
        x = max(0, frame[0] - 8 - width)
    return x, frame[1]


def has_red_icon(shot):
    return any(r > 200 and g < 80 and b < 80
               for y in range(4, 60) for x in range(4, 60)
               for r, g, b in [shot.pixel(x, y)])


def band_colours(wid):
    shot = Shot(wid)
    return [shot.pixel(*BAND_CENTRE[b]) for b in (1, 2, 3, 4)]


def buttons_drawn_pressed(wid):
    """The captions of the main window's buttons that are drawn pressed."""
    shot = Shot(wid)
    return [caption for caption, (x, y) in BUTTONS.items()
            if shot.pixel(x - 59, y - 14) == PRESSED_TOP_LEFT
            and shot.pixel(x + 59, y + 13) == PRESSED_BOTTOM_RIGHT]


def pick_from_menu(pid, main, frame, band, index, count, at=None, anchor=None, button=1):
    """Clicks a band (or the point `at`), checks that a menu opened at `anchor` (by default the
    band's), and clicks item `index` of `count`."""
    known = set(visible_windows(pid))
    at = at or BAND_CENTRE[band]
    anchor = anchor or MENU_ANCHOR[band]
    click(main, *at, button=button)
    menu = new_popup(pid, known)
    mx, my, mw, mh, _ = geometry(menu)
    expected = (frame[0] + anchor[0], frame[1] + anchor[1])
    check((mx, my) == expected, f"band {band} menu at {(mx, my)}, expected {expected}")
    item_height = (mh - 4) // count  # a one-pixel frame and a one-pixel margin each side
    click(menu, mw // 2, 2 + item_height * index + item_height // 2)
    wait_for("the menu to close", lambda: not is_viewable(menu))


def open_resistor_menu(pid, main, frame):
    """The resistor menu, opened by a right click on the body, at the pointer."""
    known = set(visible_windows(pid))
    x, y = geometry(main)[:2]
    click(main, *RESISTOR, button=3)
    menu = new_popup(pid, known)
    expected = (x + RESISTOR[0], y + RESISTOR[1])
    check(geometry(menu)[:2] == expected,
          f"resistor menu at {geometry(menu)[:2]}, expected {expected}")
    return menu


def pick_resistor_item(pid, main, frame, y_in_menu):
    """Clicks the resistor menu's item whose centre lies `y_in_menu` below its top (or, when
    negative, above its bottom)."""
    menu = open_resistor_menu(pid, main, frame)
    _, _, mw, mh, _ = geometry(menu)
    click(menu, mw // 2, y_in_menu if y_in_menu >= 0 else mh + y_in_menu)
    wait_for("the menu to close", lambda: not is_viewable(menu))


def switch_bands(pid, main, frame, count):
    """Picks 3, 4, 5 or 6 bands from the resistor menu."""
    pick_resistor_item(pid, main, frame, count_item(count))


def six_band_colours(wid):
    shot = Shot(wid)
    return [shot.pixel(*SIX_CENTRE[p]) for p in range(1, 7)]


def focus_field(main, at):
    """Clicks into the field at `at` and waits until the click has really been delivered.
    The window manager's click-to-focus grab holds a click back until it lets it through,
    while keys go straight on to the focused field: typing right after the click would
    reach the other field, and a read-back would copy from there too."""
    click(main, *at)
    wait_for_free_pointer()
    # A click that activates the window moves the keyboard only when the window manager has
    # handed the input focus over; keys sent before that reach the window that had it.
    wait_for("the keyboard focus in the clicked window", lambda: input_focus() == main)


def read_field(main, at, timeout=10.0):
    focus_field(main, at)
    return copy_from_focus(timeout=timeout).decode("utf-8")


def field_reads(main, at, text):
    """True when the field at `at` reads `text`. For a field that a button's shortcut is about
    to write: Qt clicks such a button as an animation, 100 ms after the key, and the write
    replaces the selection. A read-back whose Ctrl+A falls before it and whose Ctrl+C after
    copies nothing; that read counts as not yet, and the next one tries again."""
    try:
        return read_field(main, at, timeout=1.0) == text
    except E2EError:
        return False


def replace_field(main, at, text):
    focus_field(main, at)
    key("ctrl+a")
    type_text(text)


def fill_fields(main, *fields):
    """Types each (at, text) of `fields` into its field, then reads them all back; returns
    the retries it took. A text is read back only once every field is filled, so one that
    went to the other field is seen however the read-back is timed."""
    for attempt in range(3):
        for at, text in fields:
            replace_field(main, at, text)
        try:
            if all(read_field(main, at) == text for at, text in fields):
                return attempt
        except E2EError:
            pass
    raise E2EError(f"the fields do not take the texts {fields!r}")


def main():
    binary, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    bindir, record = fake_opener(work)
    env = dict(os.environ, LC_ALL="C.UTF-8", PATH=bindir + os.pathsep + os.environ["PATH"],
               QT_QPA_PLATFORM="xcb")
    env.pop("BROWSER", None)
    probe = FocusProbe(work, env)
    log = open(os.path.join(work, "pasmik.log"), "wb")
    program = subprocess.Popen([binary], env=env, stdout=log, stderr=subprocess.STDOUT)
    steps = []
    retries = 0
    try:
        main_window = find_window(program.pid, "Pasmik")
        probe.check_loaded(program.pid)
        frame = managed_frame(main_window)
        check(frame == MAIN_FRAME_AT, f"main window's frame at {frame}, expected {MAIN_FRAME_AT}")
        check(geometry(main_window)[2:4] == MAIN_SIZE, "main window is not 548 x 320")
        check_window_manager_hints(main_window, MAIN_HINTS, "main window")
        wait_for_pixel(main_window, 2, 2, BLACK)
        check(band_colours(main_window) == [BLACK, BLACK, BLACK, GOLD],
              f"start-up bands {band_colours(main_window)}")
        steps.append("start-up: frame, hints, bands")

        # Band 3's menu, "Czerwony" (the fifth item of ten): the band turns red.
        pick_from_menu(program.pid, main_window, frame, 3, 4, 10)
        wait_for_pixel(main_window, *BAND_CENTRE[3], RED)
        steps.append("band 3 menu at its anchor, Czerwony picked")

        # "Oporność -> Kolor": 4700 with +- 5% J gives yellow, violet, red, gold.
        retries = fill_fields(main_window, (OPOR, "4700"), (TOL, "+- 5% J"))
        click(main_window, *OPOR_TO_KOLOR)
        wait_for("bands yellow, violet, red, gold",
                 lambda: band_colours(main_window) == [YELLOW, VIOLET, RED, GOLD])
        steps.append("Oporność -> Kolor")

        # Band 3 to orange, then "Kolor -> Oporność": 47 x 1000.
        pick_from_menu(program.pid, main_window, frame, 3, 5, 10)
        wait_for_pixel(main_window, *BAND_CENTRE[3], ORANGE)
        retries += fill_fields(main_window, (OPOR, "1"))
        click(main_window, *KOLOR_TO_OPOR)
        wait_for("Opor to read 47000", lambda: read_field(main_window, OPOR) == "47000")
        check(read_field(main_window, TOL) == "+- 5% J", "Tol lost its text")
        steps.append("Kolor -> Oporność, read back through the clipboard")

        # The error box: a dialog titled "Pasmik" over the main window with the error icon;
        # Enter answers it. (Its text is read by the widget tests: X11 offers no outside way
        # to read a message box's label.)
        retries += fill_fields(main_window, (OPOR, "47x"))
        known = set(visible_windows(program.pid))
        click(main_window, *OPOR_TO_KOLOR)
        box = find_window(program.pid, "Pasmik", exclude=known)
        check("_NET_WM_WINDOW_TYPE_DIALOG" in atoms(box, "_NET_WM_WINDOW_TYPE"),
              "the error box is not a dialog")
        check(transient_for(box) == main_window,
              "the error box does not belong to the main window")
        managed_frame(box)
        wait_for("the error icon", lambda: has_red_icon(Shot(box)))
        # A click on the main window behind the box: the box stays in front and keeps the
        # keyboard, and the program leaves it to the window manager to say so.
        click(main_window, *READ_OUT)
        wait_for("the error box to be active after a click behind it",
                 lambda: active_window() == box and input_focus() == box)
        probe.check_none("a click on the main window behind the error box")
        key("Return")
        wait_for("the error box to close", lambda: not is_viewable(box))
        check(band_colours(main_window) == [YELLOW, VIOLET, ORANGE, GOLD],
              "a refused value changed the bands")
        steps.append("error box over the main window, answered with Enter")

        # The about window: placed, hinted, links handed to xdg-open, hidden by a close request.
        click(main_window, *ABOUT)
        about = find_window(program.pid, "O Programie...")
        about_frame = managed_frame(about)
        check(about_frame == ABOUT_FRAME_AT, f"about window's frame at {about_frame}")
        check(geometry(about)[2:4] == ABOUT_SIZE, "about window is not 246 x 242")
        check_window_manager_hints(about, ABOUT_HINTS, "about window")
        wait_for_pixel(about, 5, 100, (0xDF, 0xDF, 0xDF))
        for x, y in ABOUT_LINKS:
            click(about, x, y)
        wait_for("three links opened", lambda: len(opened(record)) >= 3)
        # xdg-open runs detached, so the three may finish in any order.
        check(sorted(opened(record)) == ["https://www.example.org/pasmik",
                                         "mailto:kontakt@example.org", "mailto:pomoc@example.org"],
              f"links opened {opened(record)}")
        subprocess.run(["wmctrl", "-i", "-c", hex(about)], check=True, timeout=10)
        wait_for("the close request to hide the about window", lambda: not is_viewable(about))
        check(program.poll() is None, "a close request to the about window ended the program")
        click(main_window, *ABOUT)
        about = find_window(program.pid, "O Programie...")
        click(about, *ABOUT_CLOSE)
        wait_for("Zamknij to hide the about window", lambda: not is_viewable(about))
        steps.append("about window: frame, hints, links, close request, Zamknij")

        # Six bands: the resistor menu at the pointer; the new bands keep their roles' colours.
        switch_bands(program.pid, main_window, frame, 6)
        wait_for("six bands", lambda: six_band_colours(main_window)
                 == [YELLOW, VIOLET, BLACK, ORANGE, GOLD, BROWN])
        # Band 4 (the multiplier) by a click, "Czerwony"; band 6 (the coefficient) by keys.
        pick_from_menu(program.pid, main_window, frame, 4, 4, 10, at=SIX_CENTRE[4],
                       anchor=SIX_ANCHOR[4])
        wait_for_pixel(main_window, *SIX_CENTRE[4], RED)
        focus_field(main_window, OPOR)
        known = set(visible_windows(program.pid))
        key("alt+6")
        menu = new_popup(program.pid, known)
        expected = (frame[0] + SIX_ANCHOR[6][0], frame[1] + SIX_ANCHOR[6][1])
        check(geometry(menu)[:2] == expected,
              f"band 6 menu at {geometry(menu)[:2]}, expected {expected}")
        key("p")  # "Pomarańczowy": 15 ppm/K
        wait_for("the menu to close", lambda: not is_viewable(menu))
        wait_for_pixel(main_window, *SIX_CENTRE[6], ORANGE)
        steps.append("six bands: resistor menu, band 4 by click, band 6 by Alt+6")

        # Both conversions with six bands: 470 x 100, then 4755 read with a cut fourth digit.
        click(main_window, *KOLOR_TO_OPOR)
        wait_for("Opor to read 47000", lambda: read_field(main_window, OPOR) == "47000")
        check(read_field(main_window, TWR) == "15 ppm/K", "Twr did not take the coefficient")
        retries += fill_fields(main_window, (OPOR, "4755"), (TOL, "+- 1% F"), (TWR, "10 ppm/K"))
        click(main_window, *OPOR_TO_KOLOR)
        wait_for("bands yellow, violet, green, brown, brown, blue",
                 lambda: six_band_colours(main_window)
                 == [YELLOW, VIOLET, GREEN, BROWN, BROWN, BLUE])
        steps.append("six bands: Kolor -> Oporność and Oporność -> Kolor")

        # The nearest value of E96 (the tolerance is F), and Ctrl+Z takes it back.
        retries += fill_fields(main_window, (OPOR, "4800"))
        key("alt+e")
        wait_for("Opor to read 4750", lambda: read_field(main_window, OPOR) == "4750")
        focus_field(main_window, OPOR)
        key("End")
        key("ctrl+z")
        wait_for("undo to give 4800 back", lambda: read_field(main_window, OPOR) == "4800")
        steps.append("nearest value with Alt+E, undone with Ctrl+Z")

        # Back to four bands: the same four roles as before, the third digit and the
        # coefficient out of sight.
        switch_bands(program.pid, main_window, frame, 4)
        wait_for("four bands again",
                 lambda: band_colours(main_window) == [YELLOW, VIOLET, BROWN, BROWN])
        steps.append("back to four bands")

        # A click on the desktop that the window manager takes in only after the tolerance
        # list has opened and closed, as a busy window manager does. When the list closed,
        # Qt used to set the X focus back on the window itself, with a newer time than the
        # click's: openbox's own focus change for the click was then refused, while openbox
        # had already noted that nothing was active, and no click or Alt+Tab activated the
        # window again. A person's click on the window must bring it back.
        wm = int(os.environ.get("PASMIK_E2E_WM_PID", "0"))
        check(wm > 0, "PASMIK_E2E_WM_PID does not name the window manager's process")
        focus_field(main_window, TOL)
        activate(main_window)
        os.kill(wm, signal.SIGSTOP)
        try:
            run("xdotool", "mousemove", "5", "1000", "click", "1")  # the desktop
            known = set(visible_windows(program.pid))
            key("alt+Down")
            tolerances = new_popup(program.pid, known)
            key("Escape")
            wait_for("the tolerance list to close", lambda: not is_viewable(tolerances))
        finally:
            os.kill(wm, signal.SIGCONT)

        def click_activates():
            click(main_window, *READ_OUT)
            return run("xdotool", "getactivewindow", check=False).strip() == \
                str(main_window).encode()
        wait_for("a click on the window to activate it", click_activates, interval=0.5)
        steps.append("a click activates the window after a late desktop click and the "
                     "tolerance list")

        # Three bands: the right end cap bare where band 4 stood (its rows are each of one
        # colour), "Kolor -> Oporność" writes 470 and +- 20 %; back to four, band 4 is as it was.
        switch_bands(program.pid, main_window, frame, 3)

        def three_bands():
            shot = Shot(main_window)
            bare = shot.pixel(*BAND_CENTRE[4]) == shot.pixel(BAND_CENTRE[4][0] + 40,
                                                             BAND_CENTRE[4][1])
            return bare and [shot.pixel(*BAND_CENTRE[b]) for b in (1, 2, 3)]
        wait_for("three bands", lambda: three_bands() == [YELLOW, VIOLET, BROWN])
        click(main_window, *KOLOR_TO_OPOR)
        wait_for("Tol to read +- 20% M", lambda: read_field(main_window, TOL) == "+- 20% M")
        check(read_field(main_window, OPOR) == "470", "with three bands Opor does not read 470")
        switch_bands(program.pid, main_window, frame, 4)
        wait_for("four bands again",
                 lambda: band_colours(main_window) == [YELLOW, VIOLET, BROWN, BROWN])
        steps.append("three bands through the resistor menu: +- 20% M, and back to four")

        # The markings window by Alt+S, the focus in "Kod:": "01C" read, used with Alt+1, and
        # "Oporność -> Kolor" draws 10 kΩ 1 %: brown, black, orange, brown.
        focus_field(main_window, OPOR)
        key("alt+s")
        markings = find_window(program.pid, MARKINGS_TITLE)
        markings_frame = managed_frame(markings)
        check(geometry(markings)[2:4] == MARKINGS_SIZE, "markings window is not 380 x 326")
        main_right = frame[0] + geometry(main_window)[2]
        check(markings_frame[0] > main_right,
              f"markings window at {markings_frame}, not right of the main window")
        wait_for("the markings window to be active", lambda: active_window() == markings)
        type_text("01C")
        check(copy_from_focus() == b"01C", "Kod: did not take the typed code")
        key("alt+1")
        wait_for("Opor to read 10000", lambda: field_reads(main_window, OPOR, "10000"))
        check(read_field(main_window, TOL) == "+- 1% F", "Tol did not take +- 1% F")
        click(main_window, *OPOR_TO_KOLOR)
        wait_for("bands brown, black, orange, brown",
                 lambda: band_colours(main_window) == [BROWN, BLACK, ORANGE, BROWN])
        steps.append("markings window by Alt+S: 01C, Alt+1, Oporność -> Kolor")

        # The markings of Opor, copied from the RKM row; Esc hides the window and the main
        # window has the keyboard again.
        click(markings, *MARKING_RKM)
        wait_for_free_pointer()
        check(copy_from_focus() == b"10KF", "the RKM row does not read 10KF")
        key("Escape")
        wait_for("Esc to hide the markings window", lambda: not is_viewable(markings))
        wait_for("the main window to be active", lambda: active_window() == main_window)
        steps.append("markings window: the RKM row copied, Esc hides it")

        # The resistor menu's last item shows the same window again, its code kept; hints, and
        # a close request only hides it.
        pick_resistor_item(program.pid, main_window, frame, MARKINGS_ITEM)
        markings = find_window(program.pid, MARKINGS_TITLE)
        check(managed_frame(markings) == markings_frame,
              f"markings window moved to {managed_frame(markings)}")
        wait_for("the markings window to be active", lambda: active_window() == markings)
        check(copy_from_focus() == b"01C", "Kod: lost its code")
        check_window_manager_hints(markings, MARKINGS_HINTS, "markings window")
        subprocess.run(["wmctrl", "-i", "-c", hex(markings)], check=True, timeout=10)
        wait_for("the close request to hide the markings window",
                 lambda: not is_viewable(markings))
        check(program.poll() is None, "a close request to the markings window ended the program")
        steps.append("markings window by the resistor menu: kept code, hints, close request")

        # The finder by Alt+D: Wartość holds Opor's text and Szereg the series Tol implies (E24
        # for J), so the row "4K7 + 300R" of 5000 draws both parts with E24's four bands.
        retries += fill_fields(main_window, (OPOR, "5000"), (TOL, "+- 5% J"))
        focus_field(main_window, OPOR)
        key("alt+d")
        finder = find_window(program.pid, FINDER_TITLE)
        finder_frame = managed_frame(finder)
        check(geometry(finder)[2:4] == FINDER_SIZE,
              f"finder window is {geometry(finder)[2:4]}, not {FINDER_SIZE}")
        expected = beside(main_window, frame, FINDER_SIZE[0])
        check(finder_frame == expected,
              f"finder window's frame at {finder_frame}, expected {expected}")
        wait_for("the finder window to be active", lambda: active_window() == finder)
        check(copy_from_focus() == b"5000", "Wartość does not hold Opor's 5000")
        wait_for("4K7 + 300R drawn in E24's bands", lambda: (
            lambda shot: finder_bands(shot, 4, 0, 4) == [YELLOW, VIOLET, RED, GOLD]
            and finder_bands(shot, 4, 1, 4) == [ORANGE, BLACK, BROWN, GOLD])(Shot(finder)))
        steps.append(f"finder window by Alt+D at {finder_frame}: size, Wartość from Opor, "
                     "parts drawn in E24's colours")

        # On this screen it may cover the main window's bands: moved below the main window,
        # as a person would drag it.
        main_bottom = frame[1] + sum(cardinals(main_window, "_NET_FRAME_EXTENTS")[2:]) \
            + MAIN_SIZE[1]
        subprocess.run(["wmctrl", "-i", "-r", hex(finder), "-e", f"0,8,{main_bottom + 8},-1,-1"],
                       check=True, timeout=10)
        finder_frame = wait_for("the finder window below the main window", lambda: (
            lambda at: at if at[1] >= main_bottom else None)(managed_frame(finder)))

        # A click on the drawn 300R puts 300 into Opor and draws it in the main window; Ctrl+Z
        # in Opor takes the one edit back.
        click(finder, *finder_part(4, 1))
        wait_for("bands orange, black, brown, gold",
                 lambda: band_colours(main_window) == [ORANGE, BLACK, BROWN, GOLD])
        check(read_field(main_window, OPOR) == "300", "the picked 300R did not write Opor 300")
        key("End")
        key("ctrl+z")
        wait_for("undo to give 5000 back", lambda: read_field(main_window, OPOR) == "5000")
        steps.append("finder: a click on the drawn 300R writes Opor 300 and its bands, undone")

        # The resistor menu's last item shows it again where it was moved, Wartość filled anew.
        # Typed 1234.5; Alt+S there is Szereg's, not the main window's markings window: End
        # gives E192, whose parts have five bands, green last, and Home and three Downs E24
        # again. Tab into the list, Down and Right to a part of a three-part row, and Enter
        # picks it.
        pick_resistor_item(program.pid, main_window, frame, FINDER_ITEM)
        finder = find_window(program.pid, FINDER_TITLE)
        check(managed_frame(finder) == finder_frame,
              f"finder window moved to {managed_frame(finder)}, left at {finder_frame}")
        wait_for("the finder window to be active", lambda: active_window() == finder)
        check(copy_from_focus() == b"5000", "Wartość was not filled anew from Opor")
        check_window_manager_hints(finder, FINDER_HINTS, "finder window")
        activate(finder)
        key("ctrl+a")
        type_text("1234.5")
        key("alt+s", "End")
        wait_for("E192's five bands on 1234.5", lambda: finder_bands(Shot(finder), *E192_PART)
                 == E192_PART_BANDS)
        check(not is_viewable(markings), "Alt+S in the finder opened the markings window")
        key("alt+s", "Home", "Down", "Down", "Down")
        wait_for("E24's bands on 1234.5", lambda: (
            lambda shot: [finder_bands(shot, *part) for part, _, _ in E24_PARTS]
            == [bands for _, bands, _ in E24_PARTS])(Shot(finder)))
        (row, part, _), bands, text = KEY_PICKED
        key("Tab", *["Down"] * row, *["Right"] * part, "Return")
        wait_for(f"the main window's bands {bands}", lambda: band_colours(main_window) == bands)
        check(read_field(main_window, OPOR) == text, f"the picked part did not write Opor {text}")
        steps.append(f"finder by the resistor menu: kept place, hints, 1234.5 typed, Szereg by "
                     f"Alt+S, a part picked by Tab, arrows and Enter: Opor {text}")

        # Esc hides it; Alt+D shows it again, and a close request only hides it.
        focus_field(main_window, OPOR)
        key("alt+d")
        finder = find_window(program.pid, FINDER_TITLE)
        wait_for("the finder window to be active", lambda: active_window() == finder)
        key("Escape")
        wait_for("Esc to hide the finder window", lambda: not is_viewable(finder))
        wait_for("the main window to be active", lambda: active_window() == main_window)
        key("alt+d")
        finder = find_window(program.pid, FINDER_TITLE)
        subprocess.run(["wmctrl", "-i", "-c", hex(finder)], check=True, timeout=10)
        wait_for("the close request to hide the finder window", lambda: not is_viewable(finder))
        check(program.poll() is None, "a close request to the finder window ended the program")
        steps.append("finder: Esc hides it, Alt+D shows it again, a close request hides it")

        # "Zamknij" ends the program, with the about window shown.
        click(main_window, *ABOUT)
        find_window(program.pid, "O Programie...")
        click(main_window, *CLOSE)
        wait_for("the program to end", lambda: program.poll() is not None)
        check(program.returncode == 0, f"exit status {program.returncode}")
        steps.append("Zamknij ends the program")
        probe.check_none("the run")
        steps.append("every focus change went through the window manager")
    except (E2EError, subprocess.SubprocessError) as error:
        report_failure(error, work, steps)
        return 1
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        log.close()
    with open(os.path.join(work, "pasmik.log"), "rb") as f:
        output = f.read().decode(errors="replace").strip()
    for done in steps:
        print(f"ok: {done}")
    if output:
        print(f"pasmik printed:\n{output}")
    print(f"x11_e2e: {len(steps)} steps passed (fields retyped {retries} times)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

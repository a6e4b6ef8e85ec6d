#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end on Wayland: the real pasmik binary on weston, used as a person does.

Usage: wayland_e2e.py PASMIK_BINARY WORK_DIR WESTON_WINDOW

weston runs with its X11 back end inside the test's X server, so it has a real seat: xdotool's
clicks and key presses on weston's output window reach pasmik as Wayland input, and the output
window's pixels are what the compositor composed. The run opens band 3's menu with a left
click (and checks where the compositor put it against the window's outer frame), picks a
colour, converts both ways, triggers the error box, switches to six bands through the resistor
menu (picking on bands 4 and 6 by keys and by click, converting, using the nearest value) and
back, to three bands and back, opens the markings window by Alt+S and by the resistor menu and uses a code read there,
opens the finder window by Alt+D, types a value there and picks a part by a click on its drawing,
opens the about window and its links, and closes the program, which must print no warning.
"""

import os
import re
import subprocess
import sys

from layout import (ABOUT, ABOUT_CLOSE, ABOUT_LINKS, ABOUT_SIZE, BAND4_INSIDE, BAND_CENTRE, BLACK,
                    BLUE, BROWN, CLOSE, FIELD_BOXES, FINDER_SIZE, GOLD, GREEN, KOLOR_TO_OPOR,
                    MAIN_SIZE, MARKINGS_SIZE, MENU_ANCHOR, OPOR, OPOR_TO_KOLOR, ORANGE, RED,
                    RESISTOR, SIX_ANCHOR, SIX_CENTRE, TOL, TWR, USE, VIOLET, WINDOW_GREY, YELLOW,
                    count_item, finder_bands, finder_part)
from xdesk import (E2EError, check, click, fake_opener, geometry, opened, report_failure, run,
                   type_text, wait_for)

PANEL_HEIGHT = 0          # weston runs without its panel (tests/e2e/weston.ini)
BACKGROUND = (0x20, 0x28, 0x30)  # background-color in tests/e2e/weston.ini


class Output:
    """One picture of weston's output window."""

    def __init__(self, wid):
        self.wid = wid
        g = geometry(wid)
        self.width, self.height = g[2], g[3]
        # The pointer is drawn into the output: park it in the corner first.
        run("xdotool", "mousemove", "--window", str(wid), str(self.width - 1),
            str(self.height - 1))
        self.data = run("import", "-silent", "-window", str(wid), "-depth", "8", "rgb:-")

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def find(self, rgb, run=1):
        """The first pixel, in reading order, that starts `run` pixels of colour `rgb`."""
        needle = bytes(rgb) * run
        start = 0
        while True:
            i = self.data.find(needle, start)
            if i < 0:
                return None
            if i % 3 == 0:
                return (i // 3) % self.width, (i // 3) // self.width
            start = i + 1

    def changed_box(self, before, ignore=(), least=1):
        """The bounding box (left, top, right, bottom) of the pixels that differ from
        `before`, below the panel and outside the `ignore` boxes, counting only rows and
        columns with at least `least` changed pixels (so a small repaint elsewhere does not
        widen the box of a new window)."""
        rows, cols = {}, {}
        row = self.width * 3
        for y in range(PANEL_HEIGHT, self.height - 2):
            a = self.data[y * row:(y + 1) * row]
            b = before.data[y * row:(y + 1) * row]
            if a == b:
                continue
            for x in range(self.width - 2):
                if a[x * 3:x * 3 + 3] != b[x * 3:x * 3 + 3] and not any(
                        i[0] <= x <= i[2] and i[1] <= y <= i[3] for i in ignore):
                    rows[y] = rows.get(y, 0) + 1
                    cols[x] = cols.get(x, 0) + 1
        ys = [y for y, n in rows.items() if n >= least]
        xs = [x for x, n in cols.items() if n >= least]
        if not ys or not xs:
            return None
        return min(xs), min(ys), max(xs), max(ys)


class KeyboardFocus:
    """Which of the program's surfaces has the keyboard, read from the program's own trace of
    the Wayland protocol (WAYLAND_DEBUG=client, in its log). When a window of the program
    goes (the error box, the markings window), weston hands the keyboard back to the main
    window in its own time, up to a second later, and a key sent before then is lost: keys
    are sent once the surface they are for has the keyboard, and sent once. A key that is lost
    after that is a fault the run reports. While a menu is open, weston 10 (Debian 12) leaves
    the keyboard with the main window, and Qt hands the keys that reach it to the menu;
    weston 14 (Debian 13) gives it to the menu's own surface, as its grab asks.

    A line of the trace is logged as the program dispatches the event, so an enter seen here
    has reached the program too."""

    # An object is "wl_surface@18" to libwayland 1.21 (Debian 12) and "wl_surface#18" to 1.23
    # (Debian 13), which also names the event queue before an event ("{Default Queue}").
    ENTER = re.compile(rb"wl_keyboard[@#]\d+\.enter\(\d+, (?:wl_surface[@#](\d+)|nil)")
    LEAVE = re.compile(rb"wl_keyboard[@#]\d+\.leave\(")
    ROLE = re.compile(rb"-> xdg_wm_base[@#]\d+\.get_xdg_surface\("
                      rb"new id xdg_surface[@#](\d+), wl_surface[@#](\d+)\)")
    TOPLEVEL = re.compile(rb"-> xdg_surface[@#](\d+)\.get_toplevel\(")
    POPUP = re.compile(rb"-> xdg_surface[@#](\d+)\.get_popup\(")
    DESTROY = re.compile(rb"-> wl_surface[@#](\d+)\.destroy\(\)")

    def __init__(self, log_path):
        self.log_path = log_path
        self.offset = 0
        self.partial = b""
        self.xdg = {}     # xdg_surface id -> its wl_surface id (ids are reused: last one wins)
        self.kinds = {}   # wl_surface id -> "main", "toplevel" or "popup"
        self.focus = None

    def _line(self, line):
        if m := self.ROLE.search(line):
            self.xdg[m[1]] = m[2]
        elif m := self.TOPLEVEL.search(line):
            surface = self.xdg.get(m[1])
            # The first window the program makes is the main window.
            main = "main" in self.kinds.values()
            self.kinds[surface] = "toplevel" if main else "main"
        elif m := self.POPUP.search(line):
            self.kinds[self.xdg.get(m[1])] = "popup"
        elif m := self.DESTROY.search(line):
            self.kinds.pop(m[1], None)
            if self.focus == m[1]:
                self.focus = None
        elif m := self.ENTER.search(line):
            self.focus = m[1]
        elif self.LEAVE.search(line):
            self.focus = None

    def holder(self):
        """Who has the keyboard now: "main", "toplevel" (another window), "popup" or None."""
        with open(self.log_path, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        self.offset += len(data)
        lines = (self.partial + data).split(b"\n")
        self.partial = lines.pop()
        for line in lines:
            self._line(line)
        return self.kinds.get(self.focus) if self.focus else None

    def wait(self, *kinds, timeout=10.0):
        """Waits until one of the surfaces of these kinds has the keyboard."""
        try:
            wait_for(f"the keyboard in the program's {' or '.join(kinds)} surface",
                     lambda: self.holder() in kinds, timeout=timeout)
        except E2EError as error:
            raise E2EError(f"{error}; it is in: {self.holder()}") from None


# A line of the protocol trace, as libwayland prints it: a time stamp in brackets.
TRACE_LINE = re.compile(rb"^\[\s*\d+\.\d+\]")


def main():
    binary, work, output_window = sys.argv[1], sys.argv[2], int(sys.argv[3], 0)
    os.makedirs(work, exist_ok=True)
    bindir, record = fake_opener(work)
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", LC_ALL="C.UTF-8", WAYLAND_DEBUG="client",
               PATH=bindir + os.pathsep + os.environ["PATH"])

    def painted_background():
        o = Output(output_window)
        return o if o.pixel(o.width // 2, o.height // 2) == BACKGROUND else None
    empty = wait_for("weston to paint its background", painted_background, timeout=20)
    log_path = os.path.join(work, "pasmik.log")
    with open(log_path, "wb") as log:
        program = subprocess.Popen([binary], env=env, stdout=log, stderr=subprocess.STDOUT)
    keyboard = KeyboardFocus(log_path)
    steps = []
    try:
        # The window: band 4's gold gives the client origin, the changed pixels its frame.
        gold = wait_for("the main window", lambda: Output(output_window).find(GOLD), timeout=20)
        client = (gold[0] - BAND4_INSIDE[0], gold[1] - BAND4_INSIDE[1])
        shown = wait_for("the window to settle",
                         lambda: (lambda o: o if o.pixel(client[0] + 2, client[1] + 2)
                                  == BLACK else None)(Output(output_window)))
        frame = shown.changed_box(empty)
        check(frame is not None and frame[0] <= client[0] and frame[1] <= client[1],
              f"frame {frame} around client origin {client}")
        inner = (frame[2] - frame[0] + 1, frame[3] - frame[1] + 1)
        check(inner[0] >= MAIN_SIZE[0] and inner[1] >= MAIN_SIZE[1],
              f"window frame {inner} smaller than {MAIN_SIZE[0]} x {MAIN_SIZE[1]}")

        def in_client(point):
            return client[0] + point[0], client[1] + point[1]

        # The text cursor blinks in the focused field; its changes are not a new window.
        fields = [(client[0] + x0, client[1] + y0, client[0] + x1, client[1] + y1)
                  for x0, y0, x1, y1 in FIELD_BOXES]

        def bands():
            o = Output(output_window)
            return [o.pixel(*in_client(BAND_CENTRE[b])) for b in (1, 2, 3, 4)]

        check(bands() == [BLACK, BLACK, BLACK, GOLD], f"start-up bands {bands()}")
        steps.append(f"window shown, client at {client}, frame from {frame[:2]}")

        def open_menu(count, before, what, timeout=10.0):
            """Waits for a menu of `count` items to show; the picture and its box."""
            def whole_menu():
                o = Output(output_window)
                b = o.changed_box(before, fields, least=60)
                return (o, b) if b and b[3] - b[1] > 16 * count else None
            return wait_for(what, whole_menu, timeout=timeout)

        def open_by_keys(keys, count, before, what):
            """Holds the chord down until the menu shows, as a hand does. xdotool lets a
            chord go in the same instant as it presses it, before the program has asked for
            the menu's grab with the press's serial; weston then refuses the grab and closes
            the menu at once (popup_done in the trace)."""
            keyboard.wait("main")
            chord = keys.split("+")
            run("xdotool", "keydown", "--delay", "1", *chord)
            try:
                return open_menu(count, before, what)
            finally:
                run("xdotool", "keyup", "--delay", "1", *reversed(chord))

        def pick(band, swatch, count, centre=None, anchor=None, keys=None):
            """Opens a band's menu with a left click (or `keys`), checks where it opened, and
            clicks the item whose swatch has the colour `swatch`."""
            centre = centre or BAND_CENTRE[band]
            anchor = anchor or MENU_ANCHOR[band]
            before = Output(output_window)
            if keys:
                shown, box = open_by_keys(keys, count, before, f"the band {band} menu")
            else:
                click(output_window, *in_client(centre))
                shown, box = open_menu(count, before, f"the band {band} menu")
            at = (box[0] - frame[0], box[1] - frame[1])
            check(at == anchor,
                  f"band {band} menu at {at} from the outer frame, expected {anchor}")
            spots = [(x, y) for y in range(box[1], box[3] + 1)
                     for x in range(box[0], box[0] + 24) if shown.pixel(x, y) == swatch]
            check(spots, f"no swatch {swatch} in the band {band} menu")
            click(output_window, spots[0][0] + 40, spots[0][1] + 6)

        pick(3, RED, 10)  # Czerwony
        wait_for("band 3 red", lambda: bands()[2] == RED)
        steps.append("band 3 menu at its anchor from the outer frame, Czerwony picked")

        def replace_field(at, text):
            click(output_window, *in_client(at))
            keyboard.wait("main")
            run("xdotool", "key", "--delay", "1", "ctrl+a")
            type_text(text)

        replace_field(OPOR, "4700")
        replace_field(TOL, "+- 5% J")
        click(output_window, *in_client(OPOR_TO_KOLOR))
        wait_for("bands yellow, violet, red, gold",
                 lambda: bands() == [YELLOW, VIOLET, RED, GOLD])
        steps.append("Oporność -> Kolor")

        # Kolor -> Oporność writes 47000 into Opor: converting back keeps the bands, where the
        # "1" typed before would have made them brown, black, gold.
        pick(3, (255, 128, 64), 10)  # Pomarańczowy
        wait_for("band 3 orange", lambda: bands()[2] == ORANGE)
        replace_field(OPOR, "1")
        click(output_window, *in_client(KOLOR_TO_OPOR))
        click(output_window, *in_client(OPOR_TO_KOLOR))
        wait_for("the bands to stay", lambda: bands() == [YELLOW, VIOLET, ORANGE, GOLD])
        steps.append("Kolor -> Oporność, checked by converting back")

        replace_field(OPOR, "47x")
        typed = Output(output_window)
        click(output_window, *in_client(OPOR_TO_KOLOR))

        def error_box():
            # A new red-ish pixel (the error icon) inside a newly shown window.
            o = Output(output_window)
            box = o.changed_box(typed, fields, least=60)
            return box and any(
                r > 200 and g < 80 and b < 80 and (r, g, b) != typed.pixel(x, y)
                for y in range(box[1], box[3] + 1) for x in range(box[0], box[2] + 1)
                for r, g, b in [o.pixel(x, y)])
        wait_for("the error box", error_box)
        keyboard.wait("toplevel")
        run("xdotool", "key", "--delay", "1", "Return")
        wait_for("the error box to close",
                 lambda: Output(output_window).changed_box(typed, fields, least=60) is None)
        check(bands() == [YELLOW, VIOLET, ORANGE, GOLD], "a refused value changed the bands")
        steps.append("error box with its icon, answered with Enter")

        # Six bands through the resistor menu, opened at the pointer on the body.
        def switch_bands(count):
            before = Output(output_window)
            click(output_window, *in_client(RESISTOR), button=3)
            shown, box = open_menu(4, before, "the resistor menu")
            check(box[:2] == in_client(RESISTOR),
                  f"resistor menu at {box[:2]}, expected the pointer at {in_client(RESISTOR)}")
            click(output_window, box[0] + 40, box[1] + count_item(count))

        def six_bands():
            o = Output(output_window)
            return [o.pixel(*in_client(SIX_CENTRE[p])) for p in range(1, 7)]

        switch_bands(6)
        wait_for("six bands", lambda: six_bands() == [YELLOW, VIOLET, BLACK, ORANGE, GOLD, BROWN])
        click(output_window, *in_client(OPOR))
        pick(4, RED, 10, anchor=SIX_ANCHOR[4], keys="alt+4")  # the multiplier, Czerwony
        wait_for("band 4 red", lambda: six_bands()[3] == RED)
        pick(6, (0x40, 0x00, 0xFF), 9, SIX_CENTRE[6], SIX_ANCHOR[6])  # Niebieski: 10 ppm/K
        wait_for("band 6 blue", lambda: six_bands()[5] == BLUE)
        steps.append("six bands: resistor menu, band 4 by Alt+4, band 6 by a click")

        # 4800 with F, then its nearest E96 value by Alt+E: 4750, which reads yellow, violet,
        # green, brown where 4800 would read yellow, grey, black, brown.
        replace_field(TOL, "+- 1% F")
        replace_field(TWR, "50 ppm/K")
        nearest = [YELLOW, VIOLET, GREEN, BROWN, BROWN, RED]
        replace_field(OPOR, "4800")
        run("xdotool", "key", "--clearmodifiers", "--delay", "1", "alt+e")
        click(output_window, *in_client(OPOR_TO_KOLOR))
        wait_for("bands yellow, violet, green, brown, brown, red", lambda: six_bands() == nearest)
        steps.append("six bands: the nearest value, Oporność -> Kolor with Twr")

        switch_bands(4)
        wait_for("four bands again", lambda: bands() == [YELLOW, VIOLET, BROWN, BROWN])
        steps.append("back to four bands")

        # Three bands: the right end cap bare where band 4 stood, and back to four.
        def three_bands():
            o = Output(output_window)
            at = in_client(BAND_CENTRE[4])
            bare = o.pixel(*at) == o.pixel(at[0] + 40, at[1])
            return bare and [o.pixel(*in_client(BAND_CENTRE[b])) for b in (1, 2, 3)]
        switch_bands(3)
        wait_for("three bands", lambda: three_bands() == [YELLOW, VIOLET, BROWN])
        switch_bands(4)
        wait_for("four bands again", lambda: bands() == [YELLOW, VIOLET, BROWN, BROWN])
        steps.append("three bands through the resistor menu, and back to four")

        # The markings window by Alt+S, the keyboard in its "Kod:": "01C", its "Użyj" clicked,
        # then "Oporność -> Kolor" draws 10 kΩ 1 %: brown, black, orange, brown.
        click(output_window, *in_client(OPOR))
        keyboard.wait("main")
        run("xdotool", "key", "--clearmodifiers", "--delay", "1", "alt+s")
        markings = wait_for("the markings window", lambda: grey_box(Output(output_window)))
        check((markings[2] - markings[0] + 1, markings[3] - markings[1] + 1) == MARKINGS_SIZE,
              f"markings window's client area {markings}")
        keyboard.wait("toplevel")
        type_text("01C")
        use = (markings[0] + USE[1][0], markings[1] + USE[1][1])
        face = (use[0] - 24, use[1])  # left of the caption: the button's grey face

        def neutral_grey(rgb):
            return rgb[0] == rgb[1] == rgb[2] and rgb[0] > 100
        wait_for("its Użyj button", lambda: neutral_grey(Output(output_window).pixel(*face)))
        click(output_window, *use)
        # The compositor may have put it over the buttons of the main window: Esc in it (where
        # the click left the keyboard) hides it first.
        keyboard.wait("toplevel")
        run("xdotool", "key", "--delay", "1", "Escape")
        wait_for("the markings window to hide", lambda: grey_box(Output(output_window)) is None)
        click(output_window, *in_client(OPOR_TO_KOLOR))
        wait_for("bands brown, black, orange, brown",
                 lambda: bands() == [BROWN, BLACK, ORANGE, BROWN])
        steps.append("markings window by Alt+S: 01C, Użyj, Esc, Oporność -> Kolor")

        # The resistor menu's last item shows it again with its code: Alt+1 there writes 10 kΩ
        # over the "1" typed meanwhile, and Esc hides it.
        def field_rewritten(before):
            """The output once the Oporność field shows another text than in `before` (more
            pixels changed than the blinking text cursor accounts for), else None."""
            left, top, right, bottom = fields[0]
            o = Output(output_window)
            changed = sum(o.pixel(x, y) != before.pixel(x, y)
                          for y in range(top, bottom + 1) for x in range(left, right + 1))
            return o if changed >= 60 else None
        ten_thousand = Output(output_window)
        replace_field(OPOR, "1")
        before = wait_for("Oporność to show 1", lambda: field_rewritten(ten_thousand))
        click(output_window, *in_client(RESISTOR), button=3)
        # The four counts, a separator and the item: taller than five items. The item is picked
        # by its access key, since the bottom of the menu as the changed pixels show it may lie
        # below the menu.
        open_menu(5, before, "the resistor menu")
        keyboard.wait("main", "popup")
        run("xdotool", "key", "--delay", "1", "o")
        markings = wait_for("the markings window", lambda: grey_box(Output(output_window)))
        keyboard.wait("toplevel")
        run("xdotool", "key", "--clearmodifiers", "--delay", "1", "alt+1", "Escape")
        wait_for("the markings window to hide", lambda: grey_box(Output(output_window)) is None)
        # A button answers its access key as Qt's animated click, 100 ms later: on a fast
        # compositor Esc has hidden the window by then, and the field is rewritten after.
        wait_for("Oporność to show 10000", lambda: field_rewritten(before))
        click(output_window, *in_client(OPOR_TO_KOLOR))
        wait_for("bands brown, black, orange, brown",
                 lambda: bands() == [BROWN, BLACK, ORANGE, BROWN])
        steps.append("markings window by the resistor menu, its code kept, Alt+1, Esc")

        # The finder by Alt+D, with J in Tol (E24): 5000 typed over Wartość's selected text,
        # the part 300R of the row "4K7 + 300R" seen in its bands and clicked. Esc hides the
        # window (it may stand over the main window's bands), and the main window draws 300
        # with J: orange, black, brown, gold.
        replace_field(TOL, "+- 5% J")
        click(output_window, *in_client(OPOR))
        keyboard.wait("main")
        run("xdotool", "key", "--clearmodifiers", "--delay", "1", "alt+d")
        finder = wait_for("the finder window", lambda: grey_box(Output(output_window)))
        check((finder[2] - finder[0] + 1, finder[3] - finder[1] + 1) == FINDER_SIZE,
              f"finder window's client area {finder}")
        keyboard.wait("toplevel")
        type_text("5000")
        wait_for("4K7 + 300R drawn in E24's bands", lambda: (
            lambda o: finder_bands(o, 4, 0, 4, finder[:2]) == [YELLOW, VIOLET, RED, GOLD]
            and finder_bands(o, 4, 1, 4, finder[:2]) == [ORANGE, BLACK, BROWN, GOLD])(
                Output(output_window)))
        part = finder_part(4, 1)
        click(output_window, finder[0] + part[0], finder[1] + part[1])
        keyboard.wait("toplevel")
        run("xdotool", "key", "--delay", "1", "Escape")
        wait_for("the finder window to hide", lambda: grey_box(Output(output_window)) is None)
        wait_for("bands orange, black, brown, gold",
                 lambda: bands() == [ORANGE, BLACK, BROWN, GOLD])
        steps.append("finder window by Alt+D: 5000 typed, the drawn 300R clicked, Esc; the main "
                     "window draws 300")

        click(output_window, *in_client(ABOUT))
        about = wait_for("the about window", lambda: grey_box(Output(output_window)))
        check((about[2] - about[0] + 1, about[3] - about[1] + 1) == ABOUT_SIZE,
              f"about window's client area {about}")
        for x, y in ABOUT_LINKS:
            click(output_window, about[0] + x, about[1] + y)
        wait_for("three links opened", lambda: len(opened(record)) >= 3)
        check(sorted(opened(record)) == ["https://www.example.org/pasmik",
                                         "mailto:kontakt@example.org", "mailto:pomoc@example.org"],
              f"links opened {opened(record)}")
        click(output_window, about[0] + ABOUT_CLOSE[0], about[1] + ABOUT_CLOSE[1])
        wait_for("the about window to hide", lambda: grey_box(Output(output_window)) is None)
        steps.append("about window, its links, Zamknij")

        click(output_window, *in_client(CLOSE))
        program.wait(timeout=20)
        check(program.returncode == 0, f"exit status {program.returncode}")
        with open(log_path, "rb") as f:
            printed = [line for line in f.read().splitlines() if not TRACE_LINE.match(line)]
        text = b"\n".join(printed).decode(errors="replace").strip()
        check(text == "", f"pasmik printed on Wayland:\n{text}")
        steps.append("Zamknij ends the program, no warnings printed")
    except (E2EError, subprocess.SubprocessError) as error:
        report_failure(error, work, steps, output_window)
        return 1
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    for done in steps:
        print(f"ok: {done}")
    print(f"wayland_e2e: {len(steps)} steps passed, every key sent once")
    return 0


def grey_box(out):
    """The bounding box of the about window's grey, or None."""
    # Its top row: the first run of 200 grey pixels (a lone grey pixel may be anywhere).
    first = out.find(WINDOW_GREY, run=200)
    if first is None:
        return None
    x0, y0 = first
    x1 = x0
    while x1 + 1 < out.width and out.pixel(x1 + 1, y0) == WINDOW_GREY:
        x1 += 1
    y1 = y0
    while y1 + 1 < out.height and out.pixel(x0, y1 + 1) == WINDOW_GREY:
        y1 += 1
    return x0, y0, x1, y1


if __name__ == "__main__":
    sys.exit(main())

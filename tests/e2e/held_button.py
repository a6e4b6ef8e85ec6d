#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A click on "Oporność -> Kolor" while the right button, pressed outside an open menu to
close it, is still held: the real pasmik binary on X11 must convert and draw the button up.

Usage: held_button.py PASMIK_BINARY WORK_DIR   (DISPLAY set, a window manager running)

The menu took the right press and has closed, so no control of the window holds it, yet the X
server counts the button as held: Qt then takes the left press as a second one, and without
Pasmik's own care the button got the press, drew itself pressed and never got the release.
Every step goes through XTest and is applied by the server before the next, as a hand's would.
Each way in, a band menu and the resistor menu, is tried a few times, with another value each
time so that every conversion shows.
"""

import argparse
import os
import subprocess
import sys

from layout import (BAND_CENTRE, BLACK, BROWN, GOLD, OPOR, OPOR_TO_KOLOR, READ_OUT, RED,
                    RESISTOR, TOL, VIOLET, YELLOW)
from x11_e2e import band_colours, buttons_drawn_pressed, fill_fields
from xdesk import (E2EError, Hand, check, click, find_window, is_viewable, managed_frame,
                   new_popup, report_failure, visible_windows, wait_for, wait_for_buttons_up,
                   wait_for_free_pointer, wait_until_caught_up)

# How the menu is opened: the click and the button it is made with.
WAYS_IN = {"band 2's menu": (BAND_CENTRE[2], 1), "the resistor menu": (RESISTOR, 3)}
# Opor's text and the bands it makes with "+- 5% J".
VALUES = [("4700", [YELLOW, VIOLET, RED, GOLD]), ("220", [RED, RED, BROWN, GOLD]),
          ("1000", [BROWN, BLACK, RED, GOLD])]
ROUNDS = 3


def one_round(pid, main, hand, way, value, bands):
    fill_fields(main, (OPOR, value), (TOL, "+- 5% J"))
    at, button = WAYS_IN[way]
    click(main, *at, button=button)
    menu = new_popup(pid, [main])
    wait_until_caught_up(pid, quiet=0.2)
    hand.move_to(main, *READ_OUT)
    hand.press(3)
    try:
        wait_for(f"{way} to close on the right press", lambda: not is_viewable(menu))
        wait_until_caught_up(pid, quiet=0.2)
        hand.click(main, *OPOR_TO_KOLOR)
        wait_until_caught_up(pid, quiet=0.2)
        # Drawn as it is while the right button is still held, before the release can mend it.
        pressed = buttons_drawn_pressed(main)
    finally:
        hand.release(3)
    wait_until_caught_up(pid, quiet=0.2)
    check(not pressed, f"after {way}: {pressed} drawn pressed while the right button was held")
    check(not buttons_drawn_pressed(main),
          f"after {way}: {buttons_drawn_pressed(main)} still drawn pressed")
    wait_for(f"after {way}: the bands of {value} ohm (the click converted)",
             lambda: band_colours(main) == bands, timeout=5.0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("work")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
    output = open(os.path.join(args.work, "pasmik.log"), "wb")
    program = subprocess.Popen([args.binary], env=env, stdout=output, stderr=subprocess.STDOUT)
    steps = []
    try:
        main_window = find_window(program.pid, "Pasmik")
        managed_frame(main_window)
        wait_until_caught_up(program.pid)
        hand = Hand()
        for number in range(ROUNDS):
            for way in WAYS_IN:
                value, bands = VALUES[len(steps) % len(VALUES)]
                one_round(program.pid, main_window, hand, way, value, bands)
                steps.append(f"round {number + 1}, {way}: {value} ohm converted, button up")
        check(visible_windows(program.pid) == [main_window],
              f"windows left open: {visible_windows(program.pid)}")
    except (E2EError, subprocess.SubprocessError) as error:
        report_failure(error, args.work, steps)
        return 1
    finally:
        wait_for_buttons_up()
        wait_for_free_pointer()
        program.kill()
        program.wait()
        output.close()
    print(f"held_button: {len(steps)} clicks with the right button held after closing a menu, "
          "each converted and left the button drawn up")
    return 0


if __name__ == "__main__":
    sys.exit(main())

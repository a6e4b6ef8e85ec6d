#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives a running Pasmik as a screen reader does, through AT-SPI only.

Finds the band panels and the buttons by role and name, opens band 1's colour menu through
its action and picks "Czerwony", does the same on band 3, checks that band 3 is announced as
"Pasek 3: Czerwony", presses "Kolor -> Oporność" through its action and reads "2000" from the
resistance field and "2 k" from the read-out. Switches to five bands through the resistor's
menu action, reads the bands by their new places ("Pasek 5: Złoty") and converts again. Then
opens "O Programie..." through its button's
action, reads its three links (role, name, target) and closes it with its own "Zamknij". Opens
"Oznaczenia SMD i RKM" through the resistor menu, types a code into its "Kod" through the
editable-text interface, reads and uses the reading and reads the four marking rows. Opens
"Dobór rezystorów" through the resistor menu's last item, reads its labelled Wartość and
Szereg, types a value, changes the series by keys, reads every row's sentence and every part's
name from the list's cells, and picks a part by the keys, its focus announced, into Opor. Every
wait is bounded; exit status 0 on success.
"""
import sys
import time

import pyatspi
from gi.repository import Atspi, Gio, GLib

TIMEOUT = 20.0
failures = []
# The band panels and the resistor are buttons with a menu (QAccessible::ButtonMenu). Qt 6.4's
# bridge gives them the role of a push button, Qt 6.8's that of a push button menu; plain
# buttons are push buttons with both.
MENU_BUTTON = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PUSH_BUTTON_MENU)


def has_role(node, role):
    """True when node has the role, or one of the roles when given several."""
    return node.getRole() in (role if isinstance(role, tuple) else (role,))


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls `probe` until it returns something true, pumping AT-SPI events meanwhile."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = probe()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(0.05)


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Pasmik":
            return app
    return None


def fresh(app):
    # Names and states are read anew, not from the client library's cache.
    app.clear_cache()
    return app


def find(app, role, name):
    for node in walk(fresh(app)):
        if has_role(node, role) and node.name == name:
            return node
    return None


def find_prefix(app, role, prefix):
    for node in walk(fresh(app)):
        if has_role(node, role) and node.name.startswith(prefix):
            return node
    return None


def action_index(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return i
    raise LookupError("%r has no action %s" % (node.name, name))


class Bus:
    """The accessibility bus, for action calls that do not wait for their reply: a menu
    opened by an action may hold the call until the menu closes."""

    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                  "GetAddress", None, GLib.VariantType("(s)"),
                                  Gio.DBusCallFlags.NONE, 5000, None)
        self.connection = Gio.DBusConnection.new_for_address_sync(
            reply.unpack()[0],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def do_action(self, node, name):
        index = action_index(node, name)
        message = Gio.DBusMessage.new_method_call(node.app.bus_name, node.path,
                                                  "org.a11y.atspi.Action", "DoAction")
        message.set_body(GLib.Variant("(i)", (index,)))
        message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        self.connection.send_message(message, Gio.DBusSendMessageFlags.NONE)
        self.connection.flush_sync(None)


class Events:
    """What the application announces: pop-up menus are not children of the application,
    so a screen reader learns of them, as this client does, from their events."""

    def __init__(self):
        self.log = []
        pyatspi.Registry.registerEventListener(
            self.record, "object:state-changed:showing", "object:state-changed:focused",
            "object:property-change:accessible-name")

    def record(self, event):
        self.log.append((event.type, event.source.getRole(), event.source.name, event.detail1,
                         event.source))

    def since(self, mark, kind, role=None, detail1=None):
        return [entry for entry in self.log[mark:]
                if entry[0] == kind and (role is None or entry[1] == role)
                and (detail1 is None or entry[3] == detail1)]


def pick(bus, app, events, band, colour, first):
    panel = find_prefix(app, MENU_BUTTON, "Pasek %d: " % band)
    mark = len(events.log)
    bus.do_action(panel, "ShowMenu")
    shown = wait_for("band %d's menu" % band, lambda: events.since(
        mark, "object:state-changed:showing", pyatspi.ROLE_POPUP_MENU, 1))
    menu = shown[0][4]
    focused = wait_for("a highlighted item in band %d's menu" % band, lambda: events.since(
        mark, "object:state-changed:focused", pyatspi.ROLE_MENU_ITEM, 1))
    check(focused[0][2] == first, "band %d's menu opens on %r (%r)" % (band, first,
                                                                    focused[0][2]))
    names = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
    check(colour in names, "band %d's menu reads its colours: %s" % (band, ", ".join(names)))
    item = menu.getChildAtIndex(names.index(colour))
    check(item.getRole() == pyatspi.ROLE_MENU_ITEM, "%r is a menu item" % colour)
    mark = len(events.log)
    bus.do_action(item, "Press")
    expected = "Pasek %d: %s" % (band, colour)
    wait_for(expected, lambda: find(app, MENU_BUTTON, expected))
    wait_for("band %d's menu to close" % band, lambda: events.since(
        mark, "object:state-changed:showing", pyatspi.ROLE_POPUP_MENU, 0))
    announced = wait_for("the name change of band %d" % band, lambda: [
        entry for entry in events.since(mark, "object:property-change:accessible-name")
        if entry[2] == expected], timeout=5)
    check(bool(announced), "a name change announces %r" % expected)
    return expected


ABOUT_LINKS = [("kontakt@example.org", "mailto:kontakt@example.org"),
               ("pomoc@example.org", "mailto:pomoc@example.org"),
               ("https://www.example.org/pasmik", "https://www.example.org/pasmik")]


def find_in(root, role, name):
    for node in walk(root):
        if has_role(node, role) and node.name == name:
            return node
    return None


def about_window(app):
    """The about window while it is shown: one of the application's top-level children."""
    app = fresh(app)
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if (window is not None and window.name == "O Programie..."
                and window.getState().contains(pyatspi.STATE_SHOWING)):
            return window
    return None


def about_links(bus, app):
    """The about window is built on its first showing, with the reader already listening:
    its links must still come out as links."""
    bus.do_action(find(app, pyatspi.ROLE_PUSH_BUTTON, "O programie..."), "Press")
    window = wait_for("the about window", lambda: about_window(app))
    for text, target in ABOUT_LINKS:
        node = find_in(window, pyatspi.ROLE_LINK, text)
        if not check(node is not None, "link %r in the about window" % text):
            seen = [(n.getRoleName(), n.name, n.description) for n in walk(window) if n.name == text]
            print("     read instead as %s" % seen)
            continue
        check(node.description == target,
              "link %r leads to %r (%r)" % (text, target, node.description))
        check(node.getState().contains(pyatspi.STATE_VISIBLE), "link %r is visible" % text)
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check(names == ["Press"], "link %r is followed by Press (%s)" % (text, names))
    close = find_in(window, pyatspi.ROLE_PUSH_BUTTON, "Zamknij")
    if check(close is not None, "the about window's Zamknij"):
        bus.do_action(close, "Press")
        wait_for("the about window to close", lambda: about_window(app) is None)
        check(find(app, pyatspi.ROLE_PUSH_BUTTON, "Kolor -> Oporność") is not None,
              "the main window stays")


def five_bands(bus, app, events, opor):
    """The resistor is a button with a menu: "3 paski", "4 paski", "5 pasków", "6 pasków"."""
    resistor = find(app, MENU_BUTTON, "Rezystor: 4 paski")
    if not check(resistor is not None, "the resistor reads 'Rezystor: 4 paski'"):
        return
    mark = len(events.log)
    bus.do_action(resistor, "ShowMenu")
    shown = wait_for("the resistor menu", lambda: events.since(
        mark, "object:state-changed:showing", pyatspi.ROLE_POPUP_MENU, 1))
    menu = shown[0][4]
    names = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
    check(names[:4] == ["3 paski", "4 paski", "5 pasków", "6 pasków"]
          and names[-2:] == ["Oznaczenia SMD i RKM...", "Dobór rezystorów..."],
          "the resistor menu reads %s" % names)
    focused = wait_for("the current count highlighted", lambda: events.since(
        mark, "object:state-changed:focused", None, 1))
    check(focused[0][2] == "4 paski", "the resistor menu opens on '4 paski' (%r)"
          % focused[0][2])
    mark = len(events.log)
    bus.do_action(menu.getChildAtIndex(names.index("5 pasków")), "Press")
    wait_for("Rezystor: 5 pasków", lambda: find(app, MENU_BUTTON, "Rezystor: 5 pasków"))
    announced = wait_for("the name change of the resistor", lambda: [
        entry for entry in events.since(mark, "object:property-change:accessible-name")
        if entry[2] == "Rezystor: 5 pasków"], timeout=5)
    check(bool(announced), "a name change announces 'Rezystor: 5 pasków'")
    # Counted from the left: the third digit is band 3, the multiplier 4, the tolerance 5.
    for position, name in enumerate(["Czerwony", "Czarny", "Czarny", "Czerwony", "Złoty"], 1):
        expected = "Pasek %d: %s" % (position, name)
        panel = wait_for(expected, lambda: find(app, MENU_BUTTON, expected))
        index = action_index(panel, "ShowMenu")
        check(panel.queryAction().getKeyBinding(index) == "Alt+%d" % position,
              "%s: key binding Alt+%d" % (expected, position))
    bus.do_action(find(app, pyatspi.ROLE_PUSH_BUTTON, "Kolor -> Oporność"), "Press")
    text = wait_for("Opor to read 20000",
                    lambda: opor.queryText().getText(0, -1) == "20000" and "20000")
    check(text == "20000", "with five bands Opor reads 20000 (red, black, black, red)")
    check(wait_for("k to read 20 k", lambda: find(app, pyatspi.ROLE_LABEL, "20 k")) is not None,
          "k reads '20 k'")


def shown_window(app, title):
    """A top-level window of the application while it is shown."""
    app = fresh(app)
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if (window is not None and window.name == title
                and window.getState().contains(pyatspi.STATE_SHOWING)):
            return window
    return None


MARKINGS = "Oznaczenia SMD i RKM"


def resistor_menu_item(bus, app, events, name):
    """Opens the resistor menu through the resistor's action and presses its item `name`."""
    resistor = find_prefix(app, MENU_BUTTON, "Rezystor: ")
    mark = len(events.log)
    bus.do_action(resistor, "ShowMenu")
    shown = wait_for("the resistor menu", lambda: events.since(
        mark, "object:state-changed:showing", pyatspi.ROLE_POPUP_MENU, 1))
    menu = shown[0][4]
    names = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
    check(name in names, "the resistor menu has %r (%s)" % (name, names))
    bus.do_action(menu.getChildAtIndex(names.index(name)), "Press")


def markings_window(bus, app, events, opor):
    """The markings window through the resistor menu's item: a code typed into "Kod",
    its one reading read as a sentence and announced, used through its button's action, and
    the four markings of the value read by their rows."""
    resistor_menu_item(bus, app, events, "Oznaczenia SMD i RKM...")
    window = wait_for("the markings window", lambda: shown_window(app, MARKINGS))
    kod = wait_for("the field Kod", lambda: find_in(window, pyatspi.ROLE_TEXT, "Kod"))
    check(wait_for("Kod focused", lambda: kod.getState().contains(pyatspi.STATE_FOCUSED)),
          "the keyboard focus is in Kod")
    mark = len(events.log)
    kod.queryEditableText().setTextContents("01C")
    sentence = "10 kΩ, +- 1% F, EIA-96, Użyj"
    use = wait_for(sentence, lambda: find_in(fresh(window), pyatspi.ROLE_PUSH_BUTTON, sentence))
    check(use.queryAction().getKeyBinding(action_index(use, "Press")) == "Alt+1",
          "%r: key binding Alt+1" % sentence)
    announced = wait_for("the readings announced", lambda: [
        entry for entry in events.since(mark, "object:property-change:accessible-name")
        if entry[2] == "Odczyty: 10 kΩ, +- 1% F, EIA-96"], timeout=5)
    check(bool(announced), "a name change announces the reading")
    bus.do_action(use, "Press")
    wait_for("Opor to read 10000", lambda: opor.queryText().getText(0, -1) == "10000")
    for name in ["RKM: 10KF", "3 cyfry: 103", "4 cyfry: 1002", "EIA-96: 01C"]:
        row = wait_for(name, lambda: find_in(fresh(window), pyatspi.ROLE_TEXT, name))
        check(row is not None, "the marking row reads %r" % name)
    close = find_in(window, pyatspi.ROLE_PUSH_BUTTON, "Zamknij")
    if check(close is not None, "the markings window's Zamknij"):
        bus.do_action(close, "Press")
        wait_for("the markings window to close", lambda: shown_window(app, MARKINGS) is None)


FINDER = "Dobór rezystorów"
# 5000 on E24 as the finder lists it: each row's sentence, read on its first cell, and the names
# of its parts, read on the three part cells (empty where a row has fewer parts). "{}" is the
# decimal separator of the locale the program runs in.
FINDER_5000_E24 = [
    ("1 część: 5K1, 5{}1 kΩ, odchyłka +2%", ["5K1: zielony, brązowy, czerwony, złoty"]),
    ("1 część: 4K7, 4{}7 kΩ, odchyłka -6%", ["4K7: żółty, fioletowy, czerwony, złoty"]),
    ("1 część: 5K6, 5{}6 kΩ, odchyłka +12%", ["5K6: zielony, niebieski, czerwony, złoty"]),
    ("2 części: 10K | 10K, 5 kΩ, odchyłka 0%", ["10K: brązowy, czarny, pomarańczowy, złoty"] * 2),
    ("2 części: 4K7 + 300R, 5 kΩ, odchyłka 0%", ["4K7: żółty, fioletowy, czerwony, złoty",
                                                 "300R: pomarańczowy, czarny, brązowy, złoty"]),
    ("2 części: 3K9 + 1K1, 5 kΩ, odchyłka 0%", ["3K9: pomarańczowy, biały, czerwony, złoty",
                                                "1K1: brązowy, brązowy, czerwony, złoty"]),
]
PART_COLUMNS = range(4, 7)  # the list's columns: count, formula, value, deviation, three parts
KEYSYMS = {"Tab": 0xFF09, "Return": 0xFF0D, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54}


def press(*names):
    """Keys as the person at a screen reader presses them, through AT-SPI's own synthesis."""
    for name in names:
        Atspi.generate_keyboard_event(KEYSYMS[name], None, Atspi.KeySynthType.SYM)


def labelled_by(node):
    return [relation.getTarget(0).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def list_reading(table):
    """The list as read cell by cell through its table interface: (sentence, part names)."""
    cells = table.queryTable()
    rows = []
    for row in range(cells.nRows):
        parts = [cells.getAccessibleAt(row, column).name for column in PART_COLUMNS]
        rows.append((cells.getAccessibleAt(row, 0).name, [p for p in parts if p]))
    return rows


def finder_window(bus, app, events, opor):
    """The finder through the resistor menu's last item, with +- 1% F in Tol: Szereg reads the
    series it implies, E96. 5000 typed into "Wartość" through the editable-text interface; Tab
    and Up twice in Szereg give E24, and every row's sentence and every part's name are read
    from the list's cells. Tab into the list announces its first part, the arrows walk to 300R,
    announced too, and Enter picks it: Opor reads 300. "Zamknij" closes the window."""
    resistor_menu_item(bus, app, events, "Dobór rezystorów...")
    window = wait_for("the finder window", lambda: shown_window(app, FINDER))
    value = wait_for("the field Wartość", lambda: find_in(window, pyatspi.ROLE_TEXT, "Wartość"))
    check(labelled_by(value) == ["Wartość:"], "Wartość is labelled by %s" % labelled_by(value))
    check(wait_for("Wartość focused", lambda: value.getState().contains(pyatspi.STATE_FOCUSED)),
          "the keyboard focus is in Wartość")
    check(value.queryText().getText(0, -1) == opor.queryText().getText(0, -1),
          "Wartość holds Opor's text (%r)" % value.queryText().getText(0, -1))
    # On Linux Qt names a combo box by its current item; the screen reader says its label.
    series = [node for node in walk(window) if has_role(node, pyatspi.ROLE_COMBO_BOX)]
    if not check(len(series) == 1, "one combo box in the finder window"):
        return
    series = series[0]
    check(labelled_by(series) == ["Szereg:"], "Szereg is labelled by %s" % labelled_by(series))
    check(series.name == "E96", "Szereg reads E96 with +- 1%% F in Tol (%r)" % series.name)

    value.queryEditableText().setTextContents("5000")
    press("Tab", "Up", "Up")
    wait_for("Szereg to read E24", lambda: fresh(app) and series.name == "E24")
    table = find_in(fresh(window), pyatspi.ROLE_TABLE, "Połączenia")
    if not check(table is not None, "the list 'Połączenia'"):
        return
    readings = [[(sentence.format(separator), parts) for sentence, parts in FINDER_5000_E24]
                for separator in ",."]
    seen = wait_for("the rows of 5000 on E24",
                    lambda: (lambda rows: rows if rows in readings else None)(
                        list_reading(fresh(app) and table)), timeout=5)
    check(seen in readings, "every row's sentence and every part's name of 5000 on E24")
    for sentence, parts in seen:
        print("     %s | %s" % (sentence, " | ".join(parts)))

    def announced(mark, name):
        return wait_for("the focus on %r announced" % name, lambda: [
            entry for entry in events.since(mark, "object:state-changed:focused", None, 1)
            if entry[2] == name], timeout=5)
    mark = len(events.log)
    press("Tab")
    check(bool(announced(mark, FINDER_5000_E24[0][1][0])),
          "Tab into the list announces its first part")
    mark = len(events.log)
    press("Down", "Down", "Down", "Down", "Right")
    check(bool(announced(mark, FINDER_5000_E24[4][1][1])),
          "the arrows walk to 300R of '4K7 + 300R', announced by its name")
    press("Return")
    text = wait_for("Opor to read 300", lambda: opor.queryText().getText(0, -1) == "300" and "300")
    check(text == "300", "Enter on 300R writes 300 into Opor")
    close = find_in(window, pyatspi.ROLE_PUSH_BUTTON, "Zamknij")
    if check(close is not None, "the finder window's Zamknij"):
        bus.do_action(close, "Press")
        wait_for("the finder window to close", lambda: shown_window(app, FINDER) is None)


def main():
    app = wait_for("Pasmik on the accessibility bus", find_application)
    bus = Bus()
    events = Events()

    start = ["Pasek 1: Czarny", "Pasek 2: Czarny", "Pasek 3: Czarny", "Pasek 4: Złoty"]
    for band, name in enumerate(start, 1):
        panel = wait_for(name, lambda: find(app, MENU_BUTTON, name))
        check(panel.description == "Alt+%d otwiera listę kolorów" % band,
              "%s: description %r" % (name, panel.description))
        index = action_index(panel, "ShowMenu")
        check(panel.queryAction().getKeyBinding(index) == "Alt+%d" % band,
              "%s: key binding" % name)
    for caption, keys in [("Kolor -> Oporność", "Alt+K"), ("Oporność -> Kolor", "Alt+O"),
                          ("O programie...", "Alt+P"), ("Zamknij", "Alt+Z")]:
        button = find(app, pyatspi.ROLE_PUSH_BUTTON, caption)
        if check(button is not None, "push button %r" % caption):
            index = action_index(button, "Press")
            check(button.queryAction().getKeyBinding(index) == keys,
                  "%r: key binding %s" % (caption, keys))

    pick(bus, app, events, 1, "Czerwony", "Czarny")
    announced = pick(bus, app, events, 3, "Czerwony", "Srebrny")
    check(find(app, MENU_BUTTON, announced) is not None,
          "band 3 is read as %r" % announced)

    opor = find(app, pyatspi.ROLE_TEXT, "Oporność")
    check(opor is not None, "the resistance field is named Oporność")
    labels = [relation.getTarget(0).name for relation in opor.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check(labels == ["Oporność:"], "the resistance field is labelled by %s" % labels)

    bus.do_action(find(app, pyatspi.ROLE_PUSH_BUTTON, "Kolor -> Oporność"), "Press")
    text = wait_for("Opor to read 2000",
                    lambda: opor.queryText().getText(0, -1) == "2000" and "2000")
    check(text == "2000", "Opor reads 2000")
    k = wait_for("k to read 2 k", lambda: find(app, pyatspi.ROLE_LABEL, "2 k"))
    check(k is not None, "k reads '2 k'")

    five_bands(bus, app, events, opor)
    about_links(bus, app)
    markings_window(bus, app, events, opor)
    finder_window(bus, app, events, opor)

    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (TimeoutError, LookupError) as error:
        print("FAIL " + str(error))
        sys.exit(1)

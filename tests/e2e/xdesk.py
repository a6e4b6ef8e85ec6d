# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Driving a real X11 desktop from outside: windows, properties, pixels, keys and the clipboard.

Everything goes through the command-line tools a person's desktop has (xdotool, xprop,
xwininfo, xclip, ImageMagick's import), so the program under test is the real binary and
sees real X11 events. Every wait is bounded and polls for a visible state.
"""

import ctypes
import ctypes.util
import os
import re
import select
import stat
import subprocess
import sys
import time


class E2EError(AssertionError):
    pass


def run(*args, check=True, input_bytes=None, timeout=30):
    result = subprocess.run(args, input=input_bytes, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=timeout)
    if check and result.returncode != 0:
        raise E2EError(f"{' '.join(args)} failed ({result.returncode}): "
                       f"{result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def wait_for(what, probe, timeout=10.0, interval=0.02):
    """Polls probe() until it returns something truthy; fails after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > deadline:
            raise E2EError(f"timed out after {timeout} s waiting for {what} (last: {last!r})")
        time.sleep(interval)


def report_failure(error, work, steps, window="root"):
    """Saves a screenshot of `window` and prints the error with the steps that passed."""
    shot = os.path.join(work, "failure.png")
    subprocess.run(["import", "-silent", "-window", str(window), shot], check=False)
    print(f"FAIL: {error}\n(screenshot {shot})", file=sys.stderr)
    for done in steps:
        print(f"  ok: {done}", file=sys.stderr)


def check(condition, message):
    if not condition:
        raise E2EError(message)


# --- windows and properties -------------------------------------------------------------

def visible_windows(pid):
    out = run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False)
    return [int(w) for w in out.split()]


def window_name(wid):
    out = run("xprop", "-id", str(wid), "WM_NAME", check=False).decode(errors="replace")
    m = re.search(r'= "(.*)"', out)
    return m.group(1) if m else None


def prop(wid, name):
    """The raw text xprop prints after '=' for one property, or None when it is not set."""
    out = run("xprop", "-id", str(wid), name, check=False).decode(errors="replace")
    if "=" not in out or "not found" in out or "no such atom" in out:
        return None
    return out.split("=", 1)[1].strip()


def transient_for(wid):
    out = run("xprop", "-id", str(wid), "WM_TRANSIENT_FOR", check=False).decode(errors="replace")
    m = re.search(r"# (0x[0-9a-f]+)", out)
    return int(m.group(1), 16) if m else None


def cardinals(wid, name):
    text = prop(wid, name)
    if text is None:
        return None
    return [int(v.strip(), 0) for v in text.split(",") if v.strip()]


def atoms(wid, name):
    text = prop(wid, name)
    return [] if text is None else [a.strip() for a in text.split(",")]


def geometry(wid):
    """(x, y, width, height, viewable) of the window's client area on the screen."""
    out = run("xwininfo", "-id", str(wid), check=False).decode(errors="replace")
    values = {}
    for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                       ("w", "Width"), ("h", "Height")):
        m = re.search(label + r":\s+(-?\d+)", out)
        if not m:
            return None
        values[key] = int(m.group(1))
    viewable = "IsViewable" in out
    return values["x"], values["y"], values["w"], values["h"], viewable


def is_viewable(wid):
    g = geometry(wid)
    return bool(g and g[4])


def find_window(pid, name, exclude=(), timeout=10.0):
    """The viewable window of `pid` titled `name` that is not in `exclude`."""
    def probe():
        for wid in visible_windows(pid):
            if wid not in exclude and window_name(wid) == name and is_viewable(wid):
                return wid
        return None
    return wait_for(f"window '{name}'", probe, timeout)


def managed_frame(wid, timeout=10.0):
    """Waits until the window manager has framed the window; returns the outer top-left."""
    extents = wait_for(f"_NET_FRAME_EXTENTS on {wid}",
                       lambda: cardinals(wid, "_NET_FRAME_EXTENTS"), timeout)
    x, y, _, _, _ = geometry(wid)
    left, _, top, _ = extents
    return x - left, y - top


def scheduler_times(pid):
    """Nanoseconds the process's main thread has run, and has waited for a core, so far."""
    with open(f"/proc/{pid}/schedstat") as f:
        ran, waited = f.read().split()[:2]
    return int(ran), int(waited)


def wait_until_caught_up(pid, quiet=0.5, timeout=60.0):
    """Waits until the process's main thread has slept through a quarter of `quiet` seconds,
    or used almost no processor time in them: its event queue ran dry, so it has worked
    through the input sent so far. It lets the program keep some work going between events,
    as a sanitizer build redrawing the blinking cursor of a field that holds 32 767 characters
    does (a tenth of a core, for as long as the text stays). Waiting for a core on a machine
    whose cores are busy counts as work, not as sleep."""
    deadline = time.monotonic() + timeout
    before = scheduler_times(pid)
    while True:
        time.sleep(quiet)
        now = scheduler_times(pid)
        ran, waited = now[0] - before[0], now[1] - before[1]
        if ran + waited <= 0.75 * quiet * 1e9 or ran <= 0.02 * quiet * 1e9:
            return
        if time.monotonic() > deadline:
            raise E2EError(f"process {pid} still busy after {timeout:.0f} s")
        before = now


def pointer_at(x, y):
    """Warps the pointer to (x, y) on the screen; true once it is really there."""
    run("xdotool", "mousemove", "--", str(x), str(y), check=False)
    out = run("xdotool", "getmouselocation", "--shell", check=False).decode()
    where = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return where.get("X") == str(x) and where.get("Y") == str(y)


def wait_for_free_pointer(timeout=60.0):
    """Waits until the pointer follows a warp again. While a grabbing client, such as the
    window manager with its click-to-focus grab, has not yet caught up with a burst of
    input, the pointer stays frozen and a click would reach the program late. Returns the
    seconds it took."""
    started = time.monotonic()
    wait_for("the pointer to follow a warp",
             lambda: pointer_at(3, 3) and pointer_at(5, 7), timeout, interval=0.2)
    return time.monotonic() - started


def activate(wid, timeout=10.0):
    """Asks the window manager to activate `wid` and waits until it says it has."""
    def probe():
        run("xdotool", "windowactivate", str(wid), check=False)
        return run("xdotool", "getactivewindow", check=False).strip() == str(wid).encode()
    wait_for(f"{wid} to be the active window", probe, timeout, interval=0.2)


def input_focus():
    """The window that has the X input focus, 0 for none."""
    r = subprocess.run(["xdotool", "getwindowfocus", "-f"], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL, text=True, timeout=10)
    try:
        return int(r.stdout.strip()) if r.returncode == 0 else 0
    except ValueError:
        return 0


def window_manager_running():
    """Whether a window manager has announced itself on the root window (EWMH)."""
    return b"window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)


def active_window():
    """The window the window manager reports as active, or None."""
    out = run("xdotool", "getactivewindow", check=False).strip()
    return int(out) if out.isdigit() else None


def desktop_state(pid):
    """What the window manager and the X server say about `pid`'s windows, for a failure
    report: the active window, the input focus, and every window of the process."""
    def text(*args):
        return run(*args, check=False).decode(errors="replace").strip()
    lines = [f"active window: {text('xdotool', 'getactivewindow') or 'none'}",
             f"input focus: {text('xdotool', 'getwindowfocus', '-f') or 'none'}"]
    for wid in (int(w) for w in run("xdotool", "search", "--pid", str(pid), check=False).split()):
        info = text("xwininfo", "-id", str(wid), "-all")
        state = re.search(r"Map State: (\w+)", info)
        lines.append(f"window {wid} {window_name(wid)!r}: {state.group(1) if state else '?'}"
                     f"{', override-redirect' if 'Override Redirect State: yes' in info else ''}"
                     f", _NET_WM_STATE {atoms(wid, '_NET_WM_STATE')}")
    return "\n".join(lines)


def new_popup(pid, known, timeout=10.0):
    """A newly mapped override-redirect window of `pid` (a pop-up menu)."""
    def probe():
        for wid in visible_windows(pid):
            if wid in known or not is_viewable(wid):
                continue
            attrs = run("xwininfo", "-id", str(wid), "-all", check=False).decode(errors="replace")
            if "Override Redirect State: yes" in attrs:
                return wid
        return None
    return wait_for("a pop-up menu", probe, timeout)


# --- pixels ------------------------------------------------------------------------------

class Shot:
    def __init__(self, wid):
        g = geometry(wid)
        check(g is not None, f"window {wid} is gone")
        self.width, self.height = g[2], g[3]
        self.data = run("import", "-silent", "-window", str(wid), "-depth", "8", "rgb:-")
        check(len(self.data) >= self.width * self.height * 3,
              f"short screenshot of {wid}: {len(self.data)} bytes")

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def wait_for_pixel(wid, x, y, rgb, timeout=10.0):
    return wait_for(f"pixel ({x}, {y}) of {wid} to become {rgb}",
                    lambda: Shot(wid).pixel(x, y) == tuple(rgb), timeout)


# --- input and clipboard -----------------------------------------------------------------

def click(wid, x, y, button=1):
    # xdotool waits 100 ms after a click unless told otherwise.
    run("xdotool", "mousemove", "--window", str(wid), str(x), str(y), "click", "--delay", "1",
        str(button))
    wait_for_buttons_up()


class _Pointer:
    """One connection of the run's own to the X server, for the pointer's state and a hand's
    presses (XTest), each applied by the server before the call returns."""

    _instance = None

    def __init__(self):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                              ctypes.c_ulong]
        xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_int, ctypes.c_ulong]
        xtst.XTestFakeRelativeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int,
                                                      ctypes.c_int, ctypes.c_ulong]
        x11.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_int, ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_ulong]
        x11.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11, self.xtst = x11, xtst
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise E2EError("cannot open the X display for the pointer")
        self.root = x11.XDefaultRootWindow(self.display)

    @classmethod
    def get(cls):
        if cls._instance is None:
            cls._instance = cls()
        return cls._instance

    def _query(self):
        root, child = ctypes.c_ulong(), ctypes.c_ulong()
        xy = [ctypes.c_int() for _ in range(4)]
        mask = ctypes.c_uint()
        self.x11.XQueryPointer(self.display, self.root, ctypes.byref(root), ctypes.byref(child),
                               *(ctypes.byref(v) for v in xy), ctypes.byref(mask))
        return (xy[0].value, xy[1].value), mask.value

    def buttons(self):
        # Button1Mask (1 << 8) to Button5Mask (1 << 12), as button numbers.
        mask = self._query()[1]
        return [b for b in range(1, 6) if mask & (1 << (7 + b))]

    def frozen(self):
        """Whether the X server holds the pointer's input back (a client's synchronous grab
        not yet let go): a nudge of one pixel is then queued instead of moving it. The
        nudge and its way back leave the pointer where it was either way."""
        before = self._query()[0]
        step = -1 if before[0] > 0 else 1
        self.xtst.XTestFakeRelativeMotionEvent(self.display, step, 0, 0)
        self.x11.XSync(self.display, 0)
        moved = self._query()[0] != before
        self.xtst.XTestFakeRelativeMotionEvent(self.display, -step, 0, 0)
        self.x11.XSync(self.display, 0)
        return not moved

    def grab_status(self):
        """What the X server answers a grab of the pointer (let go at once if it succeeds):
        whether another client holds the pointer now."""
        grab_mode_async = 1
        status = self.x11.XGrabPointer(self.display, self.root, 0, 0, grab_mode_async,
                                       grab_mode_async, 0, 0, 0)
        if status == 0:
            self.x11.XUngrabPointer(self.display, 0)
            self.x11.XSync(self.display, 0)
        return {0: "no client holds it", 1: "another client holds a grab of it",
                4: "frozen by another client's grab"}.get(status, f"grab answer {status}")

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XSync(self.display, 0)

    def button(self, number, down):
        self.xtst.XTestFakeButtonEvent(self.display, number, 1 if down else 0, 0)
        self.x11.XSync(self.display, 0)


def buttons_held():
    """The pointer buttons the X server counts as held now."""
    return _Pointer.get().buttons()


# Each button the run found held for long and got up again, with what was seen and what
# brought it up; a run reports them.
LATE_RELEASES = []

# How long a button may stay counted as held before the wait looks at why.
_HELD_BEFORE_A_LOOK = 10.0


def window_manager_state():
    """What the window manager's process is doing, for a report: its scheduler state, where
    it sleeps in the kernel, and the bytes waiting unread on its sockets."""
    pid = os.environ.get("PASMIK_E2E_WM_PID", "")
    if not pid.isdigit():
        return "window manager: its process id is unknown (PASMIK_E2E_WM_PID)"
    try:
        with open(f"/proc/{pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
        with open(f"/proc/{pid}/wchan") as f:
            wchan = f.read().strip() or "-"
    except OSError as error:
        return f"window manager {pid}: {error}"
    sockets = [" ".join(line.split()[:4]) for line in
               run("ss", "-x", "-p", check=False).decode(errors="replace").splitlines()
               if f"pid={pid}," in line]
    return (f"window manager {pid}: state {state}, sleeping in {wchan}; its sockets "
            f"(type, state, unread, unsent bytes): {'; '.join(sockets) or 'none seen'}")


def _held_state():
    pointer = _Pointer.get()
    return (f"buttons held: {pointer.buttons()}; pointer frozen: {pointer.frozen()}; "
            f"a grab of the pointer: {pointer.grab_status()}; {window_manager_state()}")


def wait_for_buttons_up(timeout=60.0):
    """Waits until the X server counts no pointer button as held, so the next input follows
    the last release as it does from a hand. Each xdotool command is a client of its own, and
    the server has been seen to apply one's release a second and more after the clicks of the
    next ones (while the window manager held the pointer frozen), which no hand does: those
    met the button still counted as held, and its next press never reached the program.

    A button counted as held for long is looked at: whether the pointer is frozen, whether a
    client grabs it, and what the window manager is doing. While the pointer is frozen, a
    client (the window manager's click-to-focus grab) holds the release back, and the wait goes
    on. Otherwise the button is let go through XTest: every click the runs make is a press and
    a release from one client, and no client of the program can hold a button down in the
    server, so a button still counted as held with nothing holding the pointer back lost its
    release in the server, and a hand would simply have lifted it. Such a release is noted in
    LATE_RELEASES with what was seen; a pointer frozen to the end fails the wait with it."""
    def up():
        return not buttons_held()
    started = time.monotonic()
    try:
        wait_for("the X server to count no pointer button as held", up,
                 min(timeout, _HELD_BEFORE_A_LOOK), interval=0.02)
        return
    except E2EError:
        if timeout <= _HELD_BEFORE_A_LOOK:
            raise E2EError(f"a pointer button stayed held for {timeout} s ({_held_state()})"
                           ) from None
    seen = _held_state()
    pointer = _Pointer.get()
    released = []
    while not up():
        if not released and not pointer.frozen():
            released = pointer.buttons()
            for button in released:
                pointer.button(button, False)
            continue
        check(time.monotonic() - started < timeout,
              f"a pointer button stayed held for {timeout} s; when it had been held for "
              f"{_HELD_BEFORE_A_LOOK:.0f} s: {seen}; at the end: {_held_state()}")
        time.sleep(0.2)
    LATE_RELEASES.append(f"up {time.monotonic() - started:.1f} s after the click"
                         f"{f', {released} let go through XTest' if released else ''}; "
                         f"seen at {_HELD_BEFORE_A_LOOK:.0f} s: {seen}")


class Hand:
    """Moves the pointer and presses and lets go of buttons one at a time, through XTest, each
    step applied by the X server before the next: a button can be held while others click."""

    def __init__(self):
        self.pointer = _Pointer.get()

    def move_to(self, wid, x, y):
        g = geometry(wid)
        check(g is not None, f"window {wid} is gone")
        self.pointer.move(g[0] + x, g[1] + y)

    def press(self, button):
        self.pointer.button(button, True)

    def release(self, button):
        self.pointer.button(button, False)

    def click(self, wid, x, y, button=1, held=0.08):
        self.move_to(wid, x, y)
        self.press(button)
        time.sleep(held)
        self.release(button)


def key(*keys):
    run("xdotool", "key", "--clearmodifiers", "--delay", "1", *keys)


def type_text(text):
    run("xdotool", "type", "--delay", "8", "--", text)


def set_clipboard(data: bytes):
    # xclip stays in the background as the owner until another client takes the selection.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=data,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)


def clipboard():
    r = subprocess.run(["xclip", "-selection", "clipboard", "-o"], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL, timeout=10)
    return r.stdout if r.returncode == 0 else None


SENTINEL = b"-pasmik-e2e-sentinel-"


def copy_from_focus(select_all=True, timeout=10.0):
    """Ctrl+C in the focused control; returns what reached the clipboard."""
    set_clipboard(SENTINEL)
    wait_for("the clipboard sentinel", lambda: clipboard() == SENTINEL, timeout)
    if select_all:
        key("ctrl+a")
    key("ctrl+c")

    def probe():
        text = clipboard()
        return (text,) if text not in (None, SENTINEL) else None
    return wait_for("the copied text", probe, timeout)[0]


# --- the desktop's opener ------------------------------------------------------------------

def fake_opener(work):
    """An xdg-open that records what it is asked to open."""
    bindir = os.path.join(work, "bin")
    os.makedirs(bindir, exist_ok=True)
    record = os.path.join(work, "opened.txt")
    if os.path.exists(record):
        os.remove(record)
    script = os.path.join(bindir, "xdg-open")
    with open(script, "w") as f:
        f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{record}"\n')
    os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
    return bindir, record


def opened(record):
    try:
        with open(record) as f:
            return f.read().split()
    except FileNotFoundError:
        return []



def env_with(**extra):
    env = dict(os.environ)
    env.update(extra)
    return env


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XSetWindowAttributes(ctypes.Structure):
    _fields_ = [("background_pixmap", ctypes.c_ulong), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", ctypes.c_ulong), ("border_pixel", ctypes.c_ulong),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("cursor", ctypes.c_ulong)]


class _XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", _XClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


class Pinger:
    """Sends _NET_WM_PING to a window of the program and waits for its answer. The program
    answers in the order its events came, so once it has answered, it has handled every key
    and click sent before the ping, and the X server has carried out what it asked for then
    (a menu unmapped, say): a wait for the program itself instead of for a guessed time."""

    CLIENT_MESSAGE = 33
    # Qt sends the answer to the root window for clients that listen for its structure.
    STRUCTURE_NOTIFY_MASK = 1 << 17
    INPUT_ONLY = 2
    CW_OVERRIDE_REDIRECT = 1 << 9

    def __init__(self):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        for name in ("XFlush", "XPending", "XConnectionNumber", "XCloseDisplay"):
            getattr(x11, name).argtypes = [ctypes.c_void_p]
        x11.XCreateWindow.restype = ctypes.c_ulong
        x11.XCreateWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.c_void_p]
        for name in ("XMapWindow", "XUnmapWindow", "XDestroyWindow"):
            getattr(x11, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise E2EError("cannot open the X display for pings")
        self.protocols = x11.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        self.ping_atom = x11.XInternAtom(self.display, b"_NET_WM_PING", 0)
        self.root = x11.XDefaultRootWindow(self.display)
        x11.XSelectInput(self.display, self.root, self.STRUCTURE_NOTIFY_MASK)
        self.stamp = 0

    def ping(self, wid, timeout=30.0):
        self.stamp += 1
        event = _XEvent()
        message = event.client
        message.type = self.CLIENT_MESSAGE
        message.window = wid
        message.message_type = self.protocols
        message.format = 32
        message.data[0] = self.ping_atom
        message.data[1] = self.stamp
        message.data[2] = wid
        self.x11.XSendEvent(self.display, wid, 0, 0, ctypes.byref(event))
        self.x11.XFlush(self.display)
        deadline = time.monotonic() + timeout
        fd = self.x11.XConnectionNumber(self.display)
        while True:
            while self.x11.XPending(self.display):
                answer = _XEvent()
                self.x11.XNextEvent(self.display, ctypes.byref(answer))
                got = answer.client
                if (answer.type == self.CLIENT_MESSAGE and got.message_type == self.protocols
                        and got.data[0] == self.ping_atom and got.data[1] == self.stamp):
                    return
            left = deadline - time.monotonic()
            if left <= 0:
                raise E2EError(f"window {wid:#x} did not answer a ping in {timeout} s")
            select.select([fd], [], [], left)

    def mark(self):
        """Maps and unmaps a window of no size, off the screen and past the window manager, on
        the root window, and returns its id: a watcher of the root window's substructure that
        reports this window has reported everything that happened before it."""
        attributes = _XSetWindowAttributes(override_redirect=1)
        marker = self.x11.XCreateWindow(self.display, self.root, -10, -10, 1, 1, 0, 0,
                                        self.INPUT_ONLY, None, self.CW_OVERRIDE_REDIRECT,
                                        ctypes.byref(attributes))
        self.x11.XMapWindow(self.display, marker)
        self.x11.XUnmapWindow(self.display, marker)
        self.x11.XDestroyWindow(self.display, marker)
        self.x11.XFlush(self.display)
        return marker

    def close(self):
        self.x11.XCloseDisplay(self.display)

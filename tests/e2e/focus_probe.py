# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The X11 runs' watch on focus changes that the program makes past the window manager.

build() compiles focus_probe.c into the run's folder; environment() preloads it into the
program; calls() reads what it recorded. A sanitizer build is told not to insist on coming
first among the preloaded libraries: the probe defines nothing the sanitizers intercept.
"""

import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))


def build(work):
    """The probe's shared library, compiled into `work`."""
    library = os.path.join(work, "focus_probe.so")
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-Wall", "-Werror",
                    os.path.join(HERE, "focus_probe.c"), "-o", library, "-ldl"], check=True)
    return library


def environment(library, log_path, base):
    """Additions to the program's environment `base` that preload the probe."""
    if os.path.exists(log_path):
        os.remove(log_path)
    preload = " ".join(filter(None, [library, base.get("LD_PRELOAD", "")]))
    extra = {"LD_PRELOAD": preload, "PASMIK_FOCUS_PROBE_LOG": log_path}
    if "ASAN_OPTIONS" in base:
        extra["ASAN_OPTIONS"] = base["ASAN_OPTIONS"] + ":verify_asan_link_order=0"
    return extra


def calls(log_path):
    """The recorded focus changes, each the text of its head line and stack."""
    if not os.path.exists(log_path):
        return []
    with open(log_path, errors="replace") as f:
        text = f.read()
    return [call for call in re.split(r"(?m)^(?=focus change: )", text) if call]


def summary(found):
    """The failure message for a non-empty calls() list: the count and the first stack."""
    times = "once" if len(found) == 1 else f"{len(found)} times"
    return (f"the program set the X input focus itself {times}, past the window manager; "
            f"the first:\n{found[0]}")


def loaded(pid, library):
    """Whether process `pid` has the probe mapped: without it, an empty log proves nothing."""
    with open(f"/proc/{pid}/maps") as f:
        return any(line.rstrip().endswith(library) for line in f)

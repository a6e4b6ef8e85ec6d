# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The X11 runs' watch on focus changes that the program makes past the window manager.

FocusProbe compiles focus_probe.c into the run's folder, preloads it into the program and
reads what it recorded. A sanitizer build is told not to insist on coming
first among the preloaded libraries: the probe defines nothing the sanitizers intercept.
"""

import os
import re
import subprocess

from xdesk import check

HERE = os.path.dirname(os.path.abspath(__file__))


class FocusProbe:
    """The probe built into `work` and preloaded through the program's environment `env`."""

    def __init__(self, work, env):
        self.library = os.path.join(work, "focus_probe.so")
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-Wall", "-Werror",
                        os.path.join(HERE, "focus_probe.c"), "-o", self.library, "-ldl"],
                       check=True)
        self.log_path = os.path.join(work, "focus-changes.log")
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        env["LD_PRELOAD"] = " ".join(filter(None, [self.library, env.get("LD_PRELOAD", "")]))
        env["PASMIK_FOCUS_PROBE_LOG"] = self.log_path
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":verify_asan_link_order=0"

    def check_loaded(self, pid):
        """Fails unless process `pid` has the probe mapped: without it, an empty log proves
        nothing."""
        with open(f"/proc/{pid}/maps") as f:
            check(any(line.rstrip().endswith(self.library) for line in f),
                  "the focus probe is not loaded")

    def changes(self):
        """The recorded focus changes, each the text of its head line and stack."""
        if not os.path.exists(self.log_path):
            return []
        with open(self.log_path, errors="replace") as f:
            text = f.read()
        return [call for call in re.split(r"(?m)^(?=focus change: )", text) if call]

    def failure(self):
        """The failure message when the program has set the focus itself so far, else None."""
        found = self.changes()
        if not found:
            return None
        times = "once" if len(found) == 1 else f"{len(found)} times"
        return (f"the program set the X input focus itself {times}, past the window manager; "
                f"the first:\n{found[0]}")

    def check_none(self, where):
        """Fails when the program has set the focus itself so far."""
        message = self.failure()
        check(message is None, f"{where}: {message}")

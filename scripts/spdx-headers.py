#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the two-line SPDX header at the top of every tracked source file that lacks one.

Run it from anywhere in the repository; it changes only files without a header, so running it
again changes nothing. Files that cannot carry a comment (pictures, fuzzing seeds, the
changelog, README.md) get their licence from .reuse/dep5 instead. Usage: spdx-headers.py [--check]
"""
import fnmatch
import pathlib
import subprocess
import sys

# Split so that licence scanners do not read these templates as this file's own header.
TAG = "SPDX-" + "License-Identifier:"
COPYRIGHT = "SPDX-" + "FileCopyrightText: 2026 Pasmik contributors"

# (file name pattern, comment before, comment after); the first match decides.
STYLES = [
    ("*.cpp", "// ", ""),
    ("*.h", "// ", ""),
    ("*.xml", "<!-- ", " -->"),
    ("*.1", '.\\" ', ""),
    ("CMakeLists.txt", "# ", ""),
    ("*.cmake", "# ", ""),
    ("*.sh", "# ", ""),
    ("*.py", "# ", ""),
    ("*.bash-completion", "# ", ""),
    ("*.desktop", "# ", ""),
    ("*.ini", "# ", ""),
    ("*.supp", "# ", ""),
    (".gitignore", "# ", ""),
    (".clang-format", "# ", ""),
    (".ci/run", "# ", ""),
]

# The AppStream metadata is given to the public domain, so software centres may reuse it freely.
LICENCES = {"resources/org.example.pasmik.metainfo.xml": "CC0-1.0"}

# Lines that must stay first: an interpreter line, an XML declaration, an editor's coding line.
KEEP_FIRST = ("#!", "<?xml", '.\\" -*- coding')


def style_of(path):
    for pattern, before, after in STYLES:
        if fnmatch.fnmatch(path, pattern) or fnmatch.fnmatch(pathlib.PurePath(path).name, pattern):
            return before, after
    return None


def main():
    check = sys.argv[1:] == ["--check"]
    top = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True,
                         capture_output=True, text=True).stdout.strip()
    files = subprocess.run(["git", "ls-files", "-z"], cwd=top, check=True,
                           capture_output=True, text=True).stdout.split("\0")
    missing = []
    for path in filter(None, files):
        style = style_of(path)
        if style is None:
            continue
        file = pathlib.Path(top, path)
        text = file.read_text(encoding="utf-8")
        lines = text.splitlines(keepends=True)
        if any(TAG in line for line in lines[:5]):
            continue
        missing.append(path)
        if check:
            continue
        before, after = style
        header = [before + COPYRIGHT + after + "\n",
                  before + TAG + " " + LICENCES.get(path, "GPL-3.0-or-later") + after + "\n"]
        at = 1 if lines and lines[0].startswith(KEEP_FIRST) else 0
        file.write_text("".join(lines[:at] + header + lines[at:]), encoding="utf-8")
    for path in missing:
        print(("lacks a header: " if check else "header added: ") + path)
    return 1 if check and missing else 0


if __name__ == "__main__":
    sys.exit(main())

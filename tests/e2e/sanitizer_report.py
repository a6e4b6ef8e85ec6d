# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The sanitizer settings of the random-input run, and the judge of what the sanitizers report.

Every report fails the run, except a leak that a system library listed in system_leaks.supp
made on a stack that lies wholly in system libraries, down to the start of its thread, or one
made inside a system library's function listed there, with every frame from the allocation
to that function in a system library. The
sanitizers report every leak themselves (no LeakSanitizer suppressions); system_leaks.supp
says why its own patterns would hide too much.
"""

import glob
import os
import re

SYSTEM_LEAKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "system_leaks.supp")

# The sanitizers end the program with this status after a report; one that is not a
# sanitizer's stands apart from the program's own exit statuses.
EXIT_STATUS = 23
# Frames kept per allocation: far more than any stack of Pasmik's; a stack this deep counts
# as cut short.
STACK_DEPTH = 64
SYSTEM_DIRS = ("/lib/", "/usr/lib/", "/lib64/", "/usr/lib64/")
RUNTIMES = ("libasan.so", "libubsan.so", "liblsan.so")
# glibc 2.36 (Debian 12) names the start of a thread clone3, glibc 2.41 (Debian 13) __clone3.
THREAD_STARTS = ("clone", "clone3", "__clone3")

LEAK = re.compile(r"(Direct|Indirect) leak of (\d+) byte\(s\) in (\d+) object\(s\) allocated from:")
FRAME = re.compile(r"\s+#(\d+) 0x[0-9a-f]+ (?:in (\S+) )?.*\{(.*)\}")
HEADER = re.compile(r"=+|==\d+==ERROR: LeakSanitizer: detected memory leaks"
                    r"|SUMMARY: AddressSanitizer: \d+ byte\(s\) leaked in \d+ allocation\(s\)\.")


def environment(log_path):
    """ASAN_OPTIONS and UBSAN_OPTIONS for a run whose reports go to log_path.PID."""
    common = (f"halt_on_error=1:log_path={log_path}:exitcode={EXIT_STATUS}"
              # every frame names its module, even where the source line is known
              ":stack_trace_format='    #%n %p %F %L {%m}'")
    # The fast unwinder follows frame pointers, which the system libraries do not keep: a
    # stack through them would end after a frame or two, and nobody could tell whether
    # Pasmik's code lay further down.
    return {"ASAN_OPTIONS": f"{common}:detect_leaks=1:detect_stack_use_after_return=1"
                            f":fast_unwind_on_malloc=0:malloc_context_size={STACK_DEPTH}",
            "UBSAN_OPTIONS": f"{common}:print_stacktrace=1"}


def system_libraries(path=SYSTEM_LEAKS):
    """The entries of a suppressions file, one a line (# starts a comment): a library's name,
    or a (library, function) pair for a line that names a function after the library."""
    names = []
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                words = line.split(None, 1)
                names.append(tuple(words) if len(words) == 2 else line)
    return names


def is_system(module):
    return module.startswith(SYSTEM_DIRS)


def not_forgiven(frames, libraries):
    """Why a leak with these (function, module) frames fails, or None when it is forgiven."""
    if not frames:
        return "no stack"
    if len(frames) >= STACK_DEPTH:
        return f"stack cut short at {len(frames)} frames"
    functions = {entry for entry in libraries if isinstance(entry, tuple)}
    for number, (function, module) in enumerate(frames):
        if (os.path.basename(module), function) in functions:
            return None  # made inside a listed function, every frame above it a system one
        if not is_system(module):
            return f"frame #{number} {function or '?'} lies in {module or 'an unknown module'}"
    allocator = next((m for _, m in frames if not os.path.basename(m).startswith(RUNTIMES)), "")
    if os.path.basename(allocator) not in libraries:
        return f"allocated in {allocator}, which {SYSTEM_LEAKS} does not list"
    function, module = frames[-1]
    if function not in THREAD_STARTS:
        if not function and os.path.basename(module).startswith("libc.so"):
            # libc keeps no symbols for its own internals; its detached ones name them.
            return (f"stack ends in an unnamed frame of {module}: without libc's debug "
                    f"symbols (Debian's libc6-dbg) the start of a thread cannot be told")
        return f"stack ends in {function or '?'} ({module}), not at the start of a thread"
    return None


def judge(text, libraries):
    """(forgiven, faults) of one report: lists of one-line descriptions."""
    forgiven, faults, other = [], [], []
    leak, frames = None, []

    def close():
        if leak:
            why = not_forgiven(frames, libraries)
            (faults if why else forgiven).append(leak + (f": {why}" if why else ""))

    for line in text.splitlines():
        if not line.strip() or HEADER.fullmatch(line):
            continue
        m = LEAK.fullmatch(line)
        if m:
            close()
            leak, frames = f"{m.group(1)} leak of {m.group(2)} bytes", []
            continue
        m = FRAME.fullmatch(line)
        if m and leak and int(m.group(1)) == len(frames):
            frames.append((m.group(2), m.group(3)))
            continue
        close()
        leak = None
        other.append(line.strip())
    close()
    if other:
        faults.append(f"a report other than a leak, {len(other)} lines from: {other[0]}")
    return forgiven, faults


def reports(log_path):
    return sorted(glob.glob(log_path + ".*"))


def judge_files(paths, libraries=None):
    """(forgiven, faults, texts) over every report file."""
    libraries = system_libraries() if libraries is None else libraries
    forgiven, faults, texts = [], [], []
    for path in paths:
        with open(path, errors="replace") as f:
            text = f.read()
        texts.append(text)
        more_forgiven, more_faults = judge(text, libraries)
        forgiven += more_forgiven
        faults += more_faults
    return forgiven, faults, texts

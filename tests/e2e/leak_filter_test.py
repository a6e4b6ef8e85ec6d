#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Deliberate leaks under the random-input run's sanitizer settings: only a leak wholly inside
a listed system library is forgiven.

Usage: leak_filter_test.py WORK_DIR COMPILER [FLAG...]
Builds tests/e2e/leak_probe.cpp with COMPILER and the sanitizer build's FLAGs, runs each case
with sanitizer_report.environment() and judges the reports against system_leaks.supp. A leak
made by our own code fails, and so does one that passes through libdbus, which is listed: a
leak made by libdbus for our code, and one made by our code that libdbus called back. A leak
made by libdbus on a thread that starts inside it is forgiven.
"""

import os
import shutil
import subprocess
import sys

import sanitizer_report

HERE = os.path.dirname(os.path.abspath(__file__))

# (case, verdict): "fails" when the leak must fail the run, "forgiven" when it must not.
CASES = [
    ("own_allocation", "fails"),
    ("library_allocation_for_own_code", "fails"),
    ("own_allocation_under_library", "fails"),
    ("library_alone", "forgiven"),
    ("none", "clean"),
]


def build(work, compiler, flags):
    probe = os.path.join(work, "leak_probe")
    subprocess.run([compiler, *flags, "-O2", "-g", os.path.join(HERE, "leak_probe.cpp"),
                    "-o", probe, "-pthread", "-l:libdbus-1.so.3"], check=True)
    return probe


def run_case(probe, work, case):
    """(exit status, forgiven, faults, report texts) of one run of the probe."""
    folder = os.path.join(work, case)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    log_path = os.path.join(folder, "sanitizer")
    env = dict(os.environ, **sanitizer_report.environment(log_path))
    status = subprocess.run([probe, case], env=env, timeout=120).returncode
    forgiven, faults, texts = sanitizer_report.judge_files(sanitizer_report.reports(log_path))
    return status, forgiven, faults, texts


def problems(probe, verdict, status, forgiven, faults):
    """What is wrong with one case's outcome; empty when it came out as it must."""
    found = []
    if verdict == "clean":
        if status != 0 or forgiven or faults:
            found.append(f"exit status {status}, forgiven {forgiven}, faults {faults}")
        return found
    if status != sanitizer_report.EXIT_STATUS:
        found.append(f"exit status {status}, not the sanitizers' {sanitizer_report.EXIT_STATUS}")
    if verdict == "forgiven":
        if faults or not forgiven:
            found.append(f"not forgiven: faults {faults}, forgiven {forgiven}")
        return found
    if forgiven or not faults:
        found.append(f"forgiven: {forgiven}")
    # Each leak fails for the right reason: a frame of the probe's own on its stack.
    found += [f"fails for another reason: {fault}" for fault in faults
              if f"lies in {probe}" not in fault]
    return found


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    work, compiler, flags = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(work, exist_ok=True)
    probe = build(work, compiler, flags)
    failed = 0
    for case, verdict in CASES:
        status, forgiven, faults, texts = run_case(probe, work, case)
        found = problems(probe, verdict, status, forgiven, faults)
        print(f"{'FAIL' if found else 'ok  '} {case}: {verdict} "
              f"(exit status {status}, {len(forgiven)} forgiven, {len(faults)} failing)")
        if found:
            failed += 1
            for problem in found:
                print(f"     {problem}")
            for text in texts:
                print(text, file=sys.stderr)
    print("leak_filter_test: " + (f"{failed} case(s) failed" if failed else "all cases passed"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

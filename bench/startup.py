# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Pasmik's start-up probe and the bare-window probe alternately as whole processes and
prints median wall time and CPU time to the first painted frame, peak resident memory and
callgrind's instruction counts, each with Pasmik's ratio to the bare window."""
import argparse
import glob
import os
import re
import statistics
import subprocess
import time

REPORT = re.compile(r"first_paint_ns=(\d+) cpu_ns=(\d+)")


def run_once(probe):
    """One cold process: (wall ms to first paint, CPU ms to first paint, peak RSS KiB)."""
    start = time.monotonic_ns()
    child = subprocess.Popen([probe], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read().decode()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    match = REPORT.search(out)
    if child.returncode != 0 or not match:
        raise SystemExit(f"{probe} ended with status {child.returncode} and printed {out!r}")
    return ((int(match[1]) - start) / 1e6, int(match[2]) / 1e6, usage.ru_maxrss)


def callgrind_once(probe, work, tag):
    """Instructions up to the first paint and in total, from callgrind's two dumps."""
    out = os.path.join(work, f"callgrind.{tag}")
    for old in glob.glob(out + "*"):
        os.remove(old)
    subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, probe],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The probe dumps once at its first frame (out.1); the final dump (out) holds the rest.
    counts = {}
    for path in (out + ".1", out):
        if not os.path.exists(path):
            raise SystemExit(f"callgrind of {probe} left no {path}")
        with open(path) as dump:
            for line in dump:
                if line.startswith("summary:") or line.startswith("totals:"):
                    counts[path] = int(line.split()[1])
                    break
    return counts[out + ".1"], counts[out + ".1"] + counts[out]


def row(name, ours, bare, unit, fmt):
    print(f"| {name} | {fmt.format(ours)} {unit} | {fmt.format(bare)} {unit} | {ours / bare:.2f} |")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--callgrind-runs", type=int, default=1)
    parser.add_argument("--work", default="/tmp")
    parser.add_argument("probe")
    parser.add_argument("bare")
    args = parser.parse_args()

    # One warm-up each, so both start with the files in the page cache.
    run_once(args.probe)
    run_once(args.bare)
    ours, bare = [], []
    for _ in range(args.runs):
        ours.append(run_once(args.probe))
        bare.append(run_once(args.bare))
    med = lambda runs, i: statistics.median(r[i] for r in runs)

    print(f"{args.runs} runs each, alternately; medians")
    print("| figure | Pasmik | bare window | ratio |")
    print("|---|---|---|---|")
    row("wall time to first paint", med(ours, 0), med(bare, 0), "ms", "{:.1f}")
    row("CPU time to first paint", med(ours, 1), med(bare, 1), "ms", "{:.1f}")
    row("peak resident memory", med(ours, 2) / 1024, med(bare, 2) / 1024, "MiB", "{:.1f}")
    if args.callgrind_runs > 0:
        ours_ir = [callgrind_once(args.probe, args.work, "pasmik")
                   for _ in range(args.callgrind_runs)]
        bare_ir = [callgrind_once(args.bare, args.work, "bare")
                   for _ in range(args.callgrind_runs)]
        row("instructions to first paint (callgrind)", med(ours_ir, 0) / 1e6,
            med(bare_ir, 0) / 1e6, "M", "{:.1f}")
        row("instructions, exec to close (callgrind)", med(ours_ir, 1) / 1e6,
            med(bare_ir, 1) / 1e6, "M", "{:.1f}")


if __name__ == "__main__":
    main()

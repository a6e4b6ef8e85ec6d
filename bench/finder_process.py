# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a user of pasmik-cli waits for when asking the finder: the whole cold process
`pasmik-cli --separator , opor 1234,567 dobierz E192` (no two parts make 1234,567 exactly, so
the search of three parts runs in full), run alternately with the same command without the
step as the baseline. Prints median wall and CPU time, peak resident memory and, with
--callgrind, the instructions of each, with the ratios to the baseline.
Usage: python3 bench/finder_process.py PASMIK_CLI [--runs N] [--callgrind]"""
import argparse
import os
import re
import statistics
import subprocess
import tempfile
import time

ARGS = ["--separator", ",", "opor", "1234,567"]
COMMANDS = {"baseline": ARGS, "dobierz E192": ARGS + ["dobierz", "E192"]}


def run_once(cli, args):
    """One cold process: (wall ms, CPU ms, peak RSS KiB)."""
    start = time.monotonic_ns()
    child = subprocess.Popen([cli, *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read().decode()
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.monotonic_ns() - start) / 1e6
    if os.waitstatus_to_exitcode(status) != 0 or "k=" not in out:
        raise SystemExit(f"{cli} {' '.join(args)} failed: {out!r}")
    if args != ARGS and out.count("dobor=3;") == 0:
        raise SystemExit(f"no three-part line: {out!r}")
    return wall, (usage.ru_utime + usage.ru_stime) * 1e3, usage.ru_maxrss


def instructions(cli, args):
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, cli, *args],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out) as dump:
            return int(re.search(r"^summary: (\d+)", dump.read(), re.M)[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli")
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--callgrind", action="store_true")
    options = parser.parse_args()
    samples = {name: [] for name in COMMANDS}
    for _ in range(options.runs):
        for name, args in COMMANDS.items():
            samples[name].append(run_once(options.cli, args))
    base = {key: statistics.median(s[i] for s in samples["baseline"])
            for i, key in enumerate(("wall", "cpu", "rss"))}
    print(f"{options.runs} runs each, medians")
    for name, rows in samples.items():
        wall, cpu, rss = (statistics.median(s[i] for s in rows) for i in range(3))
        print(f"{name:14} wall {wall:7.2f} ms ({wall / base['wall']:.2f}x)  "
              f"cpu {cpu:7.2f} ms ({cpu / max(base['cpu'], 1e-9):.2f}x)  "
              f"peak RSS {rss} KiB ({rss / base['rss']:.2f}x)  slowest wall {max(s[0] for s in rows):.2f} ms")
    if options.callgrind:
        counts = {name: instructions(options.cli, args) for name, args in COMMANDS.items()}
        for name, count in counts.items():
            print(f"{name:14} {count:>12,} instructions ({count / counts['baseline']:.2f}x)")


if __name__ == "__main__":
    main()

"""Start-up time and peak memory of Quorlin against the floor, a bare Qt 6
dialog with one edit field built in the same tree, in a real X display.

Each pair runs both programs back to back, in alternating order, through
startup_probe, which times exec until the window is shown and has acted on a
key (Escape), and reports the child's peak resident memory.

  python3 bench/startup_bench.py --build out/release [--pairs 40]
"""

import argparse
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import Display  # noqa: E402

QUORLIN_TITLE = "16进制与字符串的转化"


def probe(display, build, title, program, settle_ms=0):
    env = dict(display.env)
    if settle_ms:
        env["STARTUP_PROBE_SETTLE_MS"] = str(settle_ms)
    out = subprocess.run([os.path.join(build, "bench", "startup_probe"), title, program],
                         env=env, capture_output=True, timeout=60, check=True)
    return [float(value) for value in out.stdout.split()]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="out/release")
    parser.add_argument("--pairs", type=int, default=40)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = {
        "quorlin": (QUORLIN_TITLE, os.path.join(build, "app", "quorlin")),
        "floor": ("floor", os.path.join(build, "bench", "floor_dialog")),
    }
    display = Display()
    try:
        results = {name: [] for name in programs}
        for name, (title, program) in programs.items():  # warm the caches
            probe(display, build, title, program)
        for pair in range(args.pairs):
            order = list(programs) if pair % 2 == 0 else list(reversed(programs))
            for name in order:
                results[name].append(probe(display, build, *programs[name]))
        # A few runs that let the window settle, for the split of its memory.
        settled = {name: [probe(display, build, *programs[name], settle_ms=500)
                          for _ in range(5)] for name in programs}
    finally:
        display.close()

    def median(name, index):
        return statistics.median(run[index] for run in results[name])

    print("%-8s %12s %14s %14s" % ("", "shown (ms)", "took input (ms)", "peak RSS (MiB)"))
    for name in programs:
        print("%-8s %12.1f %14.1f %14.2f" % (name, median(name, 0), median(name, 1),
                                              median(name, 2) / 1024))
    ratio = median("quorlin", 1) / median("floor", 1)
    extra = (median("quorlin", 2) - median("floor", 2)) / 1024
    for name in programs:
        print("%-8s settled: RSS %.2f MiB, of it anonymous (private) %.2f MiB" % (
            name, statistics.median(r[3] for r in settled[name]) / 1024,
            statistics.median(r[4] for r in settled[name]) / 1024))
    print("start-up: %.3f x the floor (goal <= 1.10)" % ratio)
    print("memory:   %+.2f MiB over the floor (goal <= 3)" % extra)


if __name__ == "__main__":
    main()

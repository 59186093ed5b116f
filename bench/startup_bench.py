"""Start-up time and peak memory of Quorlin against the floor, a bare Qt 6
dialog with one edit field built in the same tree, and against "plain", the
main dialog written in plain Qt with the same texts and font, in a real X
display.

Each pair runs both programs back to back, in alternating order, through
startup_probe, which times exec until the window is shown and has acted on a
key (Escape), and reports the child's peak resident memory.

  python3 bench/startup_bench.py --build out/release [--pairs 40] [--font FAMILY]

--font is the family the plain dialog sets, by default the one Quorlin picks.
"""

import argparse
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import Display  # noqa: E402

QUORLIN_TITLE = "16进制与字符串的转化"


def probe(display, build, title, program, *args, settle_ms=0):
    env = dict(display.env)
    if settle_ms:
        env["STARTUP_PROBE_SETTLE_MS"] = str(settle_ms)
    out = subprocess.run([os.path.join(build, "bench", "startup_probe"), title, program, *args],
                         env=env, capture_output=True, timeout=60, check=True)
    return [float(value) for value in out.stdout.split()]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="out/release")
    parser.add_argument("--pairs", type=int, default=40)
    parser.add_argument("--font", default="AR PL UMing CN")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = {
        "quorlin": (QUORLIN_TITLE, os.path.join(build, "app", "quorlin")),
        "floor": ("floor", os.path.join(build, "bench", "floor_dialog")),
        "plain": (QUORLIN_TITLE, os.path.join(build, "bench", "plain_dialog"), args.font),
    }
    display = Display()
    try:
        results = {name: [] for name in programs}
        for name, program in programs.items():  # warm the caches
            probe(display, build, *program)
        for pair in range(args.pairs):
            order = list(programs)
            order = order[pair % len(order):] + order[:pair % len(order)]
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
    def private(name):
        return statistics.median(r[4] for r in settled[name]) / 1024

    for name in programs:
        print("%-8s settled: RSS %.2f MiB, of it anonymous (private) %.2f MiB" % (
            name, statistics.median(r[3] for r in settled[name]) / 1024, private(name)))
    for base in ("floor", "plain"):
        print("against %s: start-up %.3f x, peak RSS %+.2f MiB, private %+.2f MiB" % (
            base, median("quorlin", 1) / median(base, 1),
            (median("quorlin", 2) - median(base, 2)) / 1024, private("quorlin") - private(base)))


if __name__ == "__main__":
    main()

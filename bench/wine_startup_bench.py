"""Start-up of Quorlin.exe under Wine against the Linux build, for information:
paired runs on one X display (the Wine prefix's own Xvfb), with the wineserver
kept running between them so that each run pays for the program and not for
starting Wine's services. Each run goes through startup_probe, which times exec
until the window is shown and has acted on a key (Escape).

  python3 bench/wine_startup_bench.py --build out/release --windows out/windows [--pairs 20]

With --compare A.exe B.exe the pair is two builds of Quorlin.exe instead, both under
Wine in the prefix of --windows: for weighing a change to the Windows program.
"""

import argparse
import os
import statistics
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TITLE = "16进制与字符串的转化"


def probe(build, env, program):
    out = subprocess.run([os.path.join(build, "bench", "startup_probe"), TITLE, *program],
                         env=env, capture_output=True, timeout=120, check=True)
    return [float(value) for value in out.stdout.split()]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="out/release")
    parser.add_argument("--windows", default="out/windows")
    parser.add_argument("--pairs", type=int, default=20)
    parser.add_argument("--compare", nargs=2, metavar=("A.exe", "B.exe"))
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    wine_dir = os.path.join(os.path.abspath(args.windows), "wine")
    wine_env = os.path.join(ROOT, "tools", "wine_env.sh")
    programs = {
        "linux": [os.path.join(build, "app", "quorlin")],
        "wine": [wine_env, wine_dir, "run",
                 os.path.join(os.path.abspath(args.windows), "app", "Quorlin.exe")],
    }
    if args.compare:
        programs = {os.path.basename(path) or path: [wine_env, wine_dir, "run",
                                                      os.path.abspath(path)]
                    for path in args.compare}
        if len(programs) != 2:
            sys.exit("--compare: give the two programs names of their own")
    env = dict(os.environ, QUORLIN_WINE_LANG="zh_CN.UTF-8", QUORLIN_WINE_LINGER="600")
    subprocess.run([wine_env, wine_dir, "start"], env=env, check=True, timeout=300)
    try:
        with open(os.path.join(wine_dir, "xvfb.display")) as number:
            env["DISPLAY"] = ":" + number.read().strip()
        for key in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(key, None)
        results = {name: [] for name in programs}
        for program in programs.values():  # warm the caches
            probe(build, env, program)
        for pair in range(args.pairs):
            order = list(programs) if pair % 2 == 0 else list(reversed(programs))
            for name in order:
                results[name].append(probe(build, env, programs[name]))
    finally:
        subprocess.run([wine_env, wine_dir, "stop"], env=env, timeout=120)

    first, second = programs
    width = max(len(name) for name in programs)
    print("%-*s %12s %16s" % (width, "", "shown (ms)", "took input (ms)"))
    for name in programs:
        print("%-*s %12.1f %16.1f" % (width, name, statistics.median(r[0] for r in results[name]),
                                      statistics.median(r[1] for r in results[name])))
    ratio = statistics.median(a[0] / b[0] for a, b in zip(results[second], results[first]))
    print("%s / %s, shown, median of the pairs: %.2f" % (second, first, ratio))
    return 0


if __name__ == "__main__":
    sys.exit(main())

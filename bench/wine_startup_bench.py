"""Start-up of Quorlin.exe under Wine against the Linux build, for information:
paired runs on one X display (the Wine prefix's own Xvfb), with the wineserver
kept running between them so that each run pays for the program and not for
starting Wine's services. Each run goes through startup_probe, which times exec
until the window is shown and has acted on a key (Escape).

  python3 bench/wine_startup_bench.py --build out/release --windows out/windows [--pairs 20]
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
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    wine_dir = os.path.join(os.path.abspath(args.windows), "wine")
    wine_env = os.path.join(ROOT, "tools", "wine_env.sh")
    programs = {
        "linux": [os.path.join(build, "app", "quorlin")],
        "wine": [wine_env, wine_dir, "run",
                 os.path.join(os.path.abspath(args.windows), "app", "Quorlin.exe")],
    }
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

    print("%-6s %12s %16s" % ("", "shown (ms)", "took input (ms)"))
    for name in programs:
        print("%-6s %12.1f %16.1f" % (name, statistics.median(r[0] for r in results[name]),
                                      statistics.median(r[1] for r in results[name])))
    ratio = statistics.median(w[0] / l[0] for w, l in zip(results["wine"], results["linux"]))
    print("wine / linux, shown, median of the pairs: %.2f" % ratio)
    return 0


if __name__ == "__main__":
    sys.exit(main())

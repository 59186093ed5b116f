"""Instructions Quorlin runs from exec until its window has taken a key and
the process has ended, against the plain-Qt main dialog (plain_dialog, same
texts and font), each counted by callgrind in a real X display (Xvfb).

  python3 bench/startup_callgrind.py --build out/release [--font FAMILY] [--runs N] [--keep DIR]

--font is the family the plain dialog sets, by default the one Quorlin picks;
--runs counts each program N times (3 unless told), in turns, and compares the
least counts: the loader's work repeats exactly, but the event loop's rounds
vary with the X server's timing by a few hundred thousand instructions either way;
--keep leaves the callgrind.out files in DIR for callgrind_annotate.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import Display  # noqa: E402

QUORLIN_TITLE = "16进制与字符串的转化"


def count(display, build, out_file, program):
    subprocess.run([os.path.join(build, "bench", "startup_probe"), QUORLIN_TITLE,
                    "valgrind", "--tool=callgrind", "--callgrind-out-file=" + out_file, *program],
                   env=display.env, capture_output=True, timeout=300, check=True)
    with open(out_file) as data:
        totals = re.search(r"^(?:summary|totals): (\d+)", data.read(), re.MULTILINE)
    return int(totals.group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="out/release")
    parser.add_argument("--font", default="AR PL UMing CN")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--keep")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    keep = args.keep or tempfile.mkdtemp(prefix="quorlin-callgrind-")
    os.makedirs(keep, exist_ok=True)
    programs = {
        "quorlin": [os.path.join(build, "app", "quorlin")],
        "plain": [os.path.join(build, "bench", "plain_dialog"), args.font],
    }
    runs = {name: [] for name in programs}
    for run in range(args.runs):
        for name, program in programs.items():
            # A display of its own for each: the first XTest key a server sees switches
            # its keyboard device, and the program that takes that key builds its keymap
            # twice, which would count against whichever program ran first.
            display = Display()
            try:
                runs[name].append(count(display, build,
                                        os.path.join(keep, "callgrind.out.%s.%d" % (name, run)),
                                        program))
            finally:
                display.close()
    counts = {name: min(found) for name, found in runs.items()}
    for name, found in runs.items():
        print("%-8s %14d instructions at least (runs: %s)" %
              (name, counts[name], ", ".join(str(n) for n in found)))
    print("quorlin: %.4f x plain, %+d instructions" % (counts["quorlin"] / counts["plain"],
                                                      counts["quorlin"] - counts["plain"]))
    print("callgrind files in " + keep)


if __name__ == "__main__":
    main()

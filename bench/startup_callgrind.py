"""Instructions Quorlin runs from exec until its window has taken a key and
the process has ended, against the plain-Qt main dialog (plain_dialog, same
texts and font), each counted by callgrind in a real X display (Xvfb).

  python3 bench/startup_callgrind.py --build out/release [--font FAMILY] [--keep DIR]

--font is the family the plain dialog sets, by default the one Quorlin picks;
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
    parser.add_argument("--keep")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    keep = args.keep or tempfile.mkdtemp(prefix="quorlin-callgrind-")
    os.makedirs(keep, exist_ok=True)
    programs = {
        "quorlin": [os.path.join(build, "app", "quorlin")],
        "plain": [os.path.join(build, "bench", "plain_dialog"), args.font],
    }
    counts = {}
    for name, program in programs.items():
        # A display of its own for each: the first XTest key a server sees switches its
        # keyboard device, and the program that takes that key builds its keymap twice,
        # which would count against whichever program ran first.
        display = Display()
        try:
            counts[name] = count(display, build, os.path.join(keep, "callgrind.out." + name),
                                 program)
        finally:
            display.close()
    for name, instructions in counts.items():
        print("%-8s %14d instructions" % (name, instructions))
    print("quorlin: %.3f x plain, %+d instructions" % (counts["quorlin"] / counts["plain"],
                                                     counts["quorlin"] - counts["plain"]))
    print("callgrind files in " + keep)


if __name__ == "__main__":
    main()

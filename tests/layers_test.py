#!/usr/bin/env python3
"""tools/check_layers.py on copies of the tree, each with one include or arrow added
that breaks a layer: the check must name it and fail, and pass on the tree as it is.

Usage: layers_test.py SOURCE_DIR
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

FOLDERS = ("app", "core", "codec", "codepage", "platform", "res", "tools")

# (what is broken, file, what is added to it, a part of the problem the check names)
CASES = [
    ("the framework on the application", "platform/framework/dialog.cpp",
     '#include "app/converter_dialog.h"\n', "platform/framework/ includes app/"),
    ("the code page on the codecs", "codepage/code_page.h",
     '#include "codec/hex_percent.h"\n', "codepage/ includes codec/"),
    ("one backend on another", "platform/qt/peers.h",
     '#include "platform/web/peers.h"\n', "platform/qt/ includes platform/web/"),
    ("the generic dialog manager on a toolkit", "platform/generic/controls.cpp",
     '#include "platform/qt/peers.h"\n', "platform/generic/ includes platform/qt/"),
    ("a circle of two units in app/", "app/dialog_form_operations.cpp",
     '#include "app/converter_dialog.h"\n', "circle between units"),
    ("the program on its tests", "app/converter_app.cpp",
     '#include "tests/app/driver.h"\n', "the program includes tests/"),
    ("the picture with an arrow up", "README.md",
     "```\ncodepage/ ─> codec/\n", "the picture has codepage/ use codec/"),
]


def copy_tree(source, target):
    for folder in FOLDERS:
        shutil.copytree(source / folder, target / folder)
    shutil.copy(source / "README.md", target / "README.md")


def check(tree):
    return subprocess.run([sys.executable, str(tree / "tools" / "check_layers.py"), str(tree)],
                          capture_output=True, text=True, check=False)


def main():
    source = Path(sys.argv[1]).resolve()
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        clean = Path(scratch) / "clean"
        copy_tree(source, clean)
        result = check(clean)
        if result.returncode != 0:
            print("the tree as it is fails:\n" + result.stdout)
            failures += 1
        for number, (name, path, added, expected) in enumerate(CASES):
            tree = Path(scratch) / f"case{number}"
            copy_tree(source, tree)
            target = tree / path
            text = target.read_text(encoding="utf-8")
            if path == "README.md":
                # Into the picture under ## Layout, as its first line.
                head, tail = text.split("## Layout", 1)
                text = head + "## Layout" + tail.replace("```\n", added, 1)
            else:
                text = added + text
            target.write_text(text, encoding="utf-8")
            result = check(tree)
            if result.returncode == 0 or expected not in result.stdout:
                print(f"FAIL {name}: the check said\n{result.stdout}")
                failures += 1
            else:
                print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the program's layers by its #include lines, and fails naming what breaks them:

- a system's headers only in its own folders: <windows.h> and the Win32 headers in
  platform/win32/ and codepage/win32/, Qt's in platform/qt/, Emscripten's in platform/web/;
- no file that sees <windows.h> also sees the framework's names (platform/vocabulary/win_types.h),
  directly or through other headers;
- the framework in platform/ (framework/, rules/, vocabulary/, backend_interface/)
  includes no backend folder;
- codec/ includes only codec/ and codepage/; core/ nothing above codec/;
- no circle in the include graph of platform/, between its files, its units (a header
  with its source) or its folders;
- the program's own headers by their path from the top, never <name> through an include
  directory that a build would choose.

Usage: check_layers.py [SOURCE_DIR]
"""
import re
import sys
from pathlib import Path

PROGRAM = ("app", "core", "codec", "codepage", "platform", "res")
WIN32_HEADERS = {"windows.h", "commctrl.h", "imm.h"}
WIN32_FOLDERS = ("platform/win32/", "codepage/win32/")
BACKEND_FOLDERS = ("platform/qt/", "platform/win32/", "platform/web/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def includes(root, path):
    found = []
    for kind, name in INCLUDE.findall((root / path).read_text(encoding="utf-8")):
        found.append((kind, name))
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    files = sorted(
        str(p.relative_to(root))
        for folder in PROGRAM
        for p in (root / folder).rglob("*")
        if p.suffix in (".h", ".cpp", ".inc") and p.is_file()
    )
    graph = {}
    system = {}
    problems = []
    own_names = {Path(f).name for f in files}
    for f in files:
        local, angled = [], []
        for kind, name in includes(root, f):
            if kind == '"' and (root / name).is_file():
                local.append(name)
            elif kind == "<":
                angled.append(name)
        graph[f] = local
        system[f] = angled
        for name in angled:
            if name in own_names:
                problems.append(f"{f}: includes the program's own <{name}> by an include directory")
            if name.lower() in WIN32_HEADERS and not f.startswith(WIN32_FOLDERS):
                problems.append(f"{f}: includes <{name}> outside the Win32 folders")
            if re.match(r"Q[A-Za-z]+$", name) and not f.startswith("platform/qt/"):
                problems.append(f"{f}: includes Qt's <{name}> outside platform/qt/")
            if name.startswith("emscripten") and not f.startswith("platform/web/"):
                problems.append(f"{f}: includes Emscripten's <{name}> outside platform/web/")
        for name in local:
            if (
                f.startswith("platform/")
                and not f.startswith(BACKEND_FOLDERS)
                and name.startswith(BACKEND_FOLDERS)
            ):
                problems.append(f"{f}: the framework includes the backend's {name}")
            if f.startswith("codec/") and not name.startswith(("codec/", "codepage/")):
                problems.append(f"{f}: codec/ includes {name}")
            if f.startswith("core/") and not name.startswith(("core/", "codec/", "codepage/")):
                problems.append(f"{f}: core/ includes {name}")

    def closure(start):
        seen, stack = set(), [start]
        while stack:
            for name in graph.get(stack.pop(), []):
                if name not in seen:
                    seen.add(name)
                    stack.append(name)
        return seen

    for f in files:
        seen = closure(f) | {f}
        sees_windows = any(
            n.lower() in WIN32_HEADERS for g in seen for n in system.get(g, [])
        )
        if sees_windows and "platform/vocabulary/win_types.h" in seen:
            problems.append(f"{f}: sees both <windows.h> and platform/vocabulary/win_types.h")

    # Circles: among the files of platform/, then among its folders.
    def find_circle(nodes, edges):
        state = {}
        for start in nodes:
            if start in state:
                continue
            path = [start]
            state[start] = 1
            iterators = [iter(edges.get(start, ()))]
            while iterators:
                nxt = next(iterators[-1], None)
                if nxt is None:
                    state[path.pop()] = 2
                    iterators.pop()
                elif state.get(nxt) == 1:
                    return path[path.index(nxt):] + [nxt]
                elif nxt not in state:
                    state[nxt] = 1
                    path.append(nxt)
                    iterators.append(iter(edges.get(nxt, ())))
        return None

    platform_files = [f for f in files if f.startswith("platform/")]
    file_edges = {f: [n for n in graph[f] if n.startswith("platform/")] for f in platform_files}
    circle = find_circle(platform_files, file_edges)
    if circle:
        problems.append("include circle: " + " -> ".join(circle))
    # A header and its source are one unit: window.cpp needing data_exchange.h while
    # data_exchange.cpp needs window.h is a circle too, though no include closes it.
    unit_edges = {}
    for f, names in file_edges.items():
        for n in names:
            a, b = str(Path(f).with_suffix("")), str(Path(n).with_suffix(""))
            if a != b:
                unit_edges.setdefault(a, set()).add(b)
    circle = find_circle(sorted(unit_edges), {k: sorted(v) for k, v in unit_edges.items()})
    if circle:
        problems.append("circle between units: " + " -> ".join(circle))
    folder_edges = {}
    for f, names in file_edges.items():
        for n in names:
            a, b = str(Path(f).parent), str(Path(n).parent)
            if a != b:
                folder_edges.setdefault(a, set()).add(b)
    circle = find_circle(sorted(folder_edges), folder_edges)
    if circle:
        problems.append("folder circle: " + " -> ".join(circle))

    for p in problems:
        print(p)
    print(f"{len(files)} files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

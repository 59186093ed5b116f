#!/usr/bin/env python3
"""Checks the program's layers by its #include lines, and fails naming what breaks them:

- a system's headers only in its own folders: <windows.h> and the Win32 headers in
  platform/win32/ and codepage/win32/, Qt's in platform/qt/, Emscripten's in platform/web/;
- no file that sees <windows.h> also sees the framework's names (platform/vocabulary/win_types.h),
  directly or through other headers;
- each layer includes only the layers below it (MAY_USE): codepage/ nothing, codec/
  codepage/, core/ codec/, the framework no backend, no backend another, and nothing
  of the program any of tests/, bench/, fuzz/ or tools/;
- every folder of the program is a layer of MAY_USE, and README.md's picture of the
  layers names each of them and draws no arrow MAY_USE forbids;
- no circle in the include graph of the program, between its files, its units (a
  header with its source) or its folders;
- the program's own headers by their path from the top, never <name> through an include
  directory that a build would choose.

Usage: check_layers.py [SOURCE_DIR]
"""
import re
import sys
from pathlib import Path

PROGRAM = ("app", "core", "codec", "codepage", "platform", "res")
BESIDE = ("tests", "bench", "fuzz", "tools")
WIN32_HEADERS = {"windows.h", "commctrl.h", "imm.h"}
WIN32_FOLDERS = ("platform/win32/", "codepage/win32/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)

# What each layer of the program may include besides itself.
_PLATFORM_BASE = {"platform/backend_interface", "platform/vocabulary", "platform/rules",
                  "codepage", "res"}
MAY_USE = {
    "codepage": set(),
    "codec": {"codepage"},
    "core": {"codec", "codepage"},
    "res": set(),
    "platform/backend_interface": set(),
    "platform/vocabulary": {"platform/backend_interface"},
    "platform/rules": {"platform/backend_interface", "platform/vocabulary", "codepage", "res"},
    "platform/framework": _PLATFORM_BASE,
    "platform/generic": _PLATFORM_BASE,
    # A backend implements the interface the framework is written on, and may use the
    # framework's classes itself; Qt and the page give the generic dialog manager
    # their mechanics.
    "platform/win32": _PLATFORM_BASE | {"platform/framework"},
    "platform/qt": _PLATFORM_BASE | {"platform/framework", "platform/generic"},
    "platform/web": _PLATFORM_BASE | {"platform/framework", "platform/generic"},
    "app": {"core", "codec", "codepage", "platform/framework", "platform/vocabulary",
            "platform/backend_interface", "res"},
}
FOLDER = re.compile(r"(?<![\w/])((?:[a-z0-9_]+/)+)(?![\w.])")


def layer_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "platform" and len(parts) > 2 else parts[0]


def picture_problems(root):
    """README.md's picture of the layers: every layer in it, and no arrow the table
    forbids. A line's branch ("├─>", "└─>") is used by the line above it that starts
    further left; "A ─> B" on a line is A using B; "A or B" are alike."""
    readme = (root / "README.md").read_text(encoding="utf-8")
    section = readme.split("## Layout", 1)[-1]
    match = re.search(r"```\n(.*?)```", section, re.S)
    if not match:
        return ["README.md: no picture of the layers under ## Layout"]
    problems, drawn, above = [], set(), []
    for line in match.group(1).splitlines():
        body = line[:40]
        if body.lstrip().startswith("("):
            continue
        folders = [(m.start(), m.group(1).rstrip("/")) for m in FOLDER.finditer(body)]
        if not folders:
            continue
        column = folders[0][0]
        groups, current = [], [folders[0][1]]
        for (start, name), (_, previous) in zip(folders[1:], folders):
            between = body[body.index(previous) + len(previous) + 1:start]
            if "─>" in between:
                groups.append(current)
                current = [name]
            else:
                current.append(name)
        groups.append(current)
        if body.lstrip().startswith(("├─>", "└─>")):
            parents = next((p for c, p in reversed(above) if c < column), [])
            groups.insert(0, parents)
        for users, used in zip(groups, groups[1:]):
            for user in users:
                for name in used:
                    if user in MAY_USE and name not in MAY_USE[user] | {user}:
                        problems.append(f"README.md: the picture has {user}/ use {name}/")
        for group in groups:
            drawn.update(group)
        above.append((column, groups[-1] if not body.lstrip().startswith(("├─>", "└─>")) else groups[1]))
    for name in MAY_USE:
        if name not in drawn:
            problems.append(f"README.md: the picture of the layers has no {name}/")
    return problems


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
            if kind == '"' and name.startswith(tuple(b + "/" for b in BESIDE)):
                problems.append(f"{f}: the program includes {name}")
            elif kind == '"' and (root / name).is_file():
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
            mine, theirs = layer_of(f), layer_of(name)
            if mine not in MAY_USE:
                continue
            if theirs != mine and theirs not in MAY_USE[mine]:
                problems.append(f"{f}: {mine}/ includes {name}")

    for f in files:
        if layer_of(f) not in MAY_USE:
            problems.append(f"{f}: {layer_of(f)}/ is no layer of the program's")
    problems.extend(picture_problems(root))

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

    # Circles: among the program's files, its units, then its folders.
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

    file_edges = {f: [n for n in graph[f] if n in graph] for f in files}
    circle = find_circle(files, file_edges)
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

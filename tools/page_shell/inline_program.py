#!/usr/bin/python3
"""Puts a linked program into its page, so that the page is one file again: the
WebAssembly as base64 in a script element the browser does not run, the loader
that compiles it, and the runtime's script. Emscripten's linker writes the page
with the runtime beside it (NAME.js, NAME.wasm); this replaces what it put between
the page's program markers and removes the two files.

The page comes out in ASCII alone, every other character written as an escape of
the part it is in. A page with a single Chinese character is decoded by the
browser into two-byte text from there on, which costs its parser and its
JavaScript engine several milliseconds over a page of this size.

usage: inline_program.py --page NAME.html --loader program_loader.js
"""
import argparse
import base64
import os
import re
import sys

BEGIN = "<!-- program -->"
END = "<!-- /program -->"
PROGRAM_ID = "quorlin-program"
# Where a part of the page begins and ends; what lies between two parts is markup.
PART = re.compile(r"(<script\b[^>]*>)(.*?)(</script\s*>)|(<style\b[^>]*>)(.*?)(</style\s*>)",
                  re.S | re.I)


def script_escape(text):
    # \u escapes mean the same in a string, a template, a regular expression and an
    # identifier, and nothing in a comment.
    out = []
    for ch in text:
        code = ord(ch)
        if code < 0x80:
            out.append(ch)
        elif code < 0x10000:
            out.append("\\u%04x" % code)
        else:
            code -= 0x10000
            out.append("\\u%04x\\u%04x" % (0xD800 + (code >> 10), 0xDC00 + (code & 0x3FF)))
    return "".join(out)


def style_escape(text):
    # A hex escape ends at its space, which is part of it.
    return "".join(ch if ord(ch) < 0x80 else "\\%x " % ord(ch) for ch in text)


def markup_escape(text):
    return "".join(ch if ord(ch) < 0x80 else "&#x%x;" % ord(ch) for ch in text)


def ascii_page(page):
    out = []
    at = 0
    for part in PART.finditer(page):
        out.append(markup_escape(page[at:part.start()]))
        if part.group(1):
            out.append(markup_escape(part.group(1)) + script_escape(part.group(2)) + part.group(3))
        else:
            out.append(markup_escape(part.group(4)) + style_escape(part.group(5)) + part.group(6))
        at = part.end()
    out.append(markup_escape(page[at:]))
    return "".join(out)


def inline_script(source, what):
    # The HTML parser ends a script at "</script" and changes state at "<!--",
    # whatever the script means by them.
    if re.search(r"</script|<!--", source, re.I):
        raise SystemExit(f"inline_program: {what} holds text that would end its script element")
    return "<script>\n" + source + "\n</script>"


def program_page(page, runtime, program, loader):
    begin = page.find(BEGIN)
    end = page.find(END, begin)
    if begin < 0 or end < 0:
        raise SystemExit(f"inline_program: the page has no {BEGIN} ... {END}")
    parts = [
        f'<script type="application/wasm" id="{PROGRAM_ID}">'
        + base64.b64encode(program).decode("ascii") + "</script>",
        inline_script(loader, "the loader"),
        inline_script(runtime, "the runtime"),
    ]
    return page[:begin] + "\n".join(parts) + page[end + len(END):]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--loader", required=True)
    args = parser.parse_args()
    stem = os.path.splitext(args.page)[0]
    runtime_path, program_path = stem + ".js", stem + ".wasm"
    try:
        with open(args.page, encoding="utf-8") as f:
            page = f.read()
        with open(runtime_path, encoding="utf-8") as f:
            runtime = f.read()
        with open(program_path, "rb") as f:
            program = f.read()
        with open(args.loader, encoding="utf-8") as f:
            loader = f.read()
        text = ascii_page(program_page(page, runtime, program, loader))
        with open(args.page + ".part", "w", encoding="ascii", newline="\n") as out:
            out.write(text)
        os.replace(args.page + ".part", args.page)
    except BaseException:
        # Half a page must not look built to the next build.
        for path in (args.page + ".part", args.page):
            if os.path.exists(path):
                os.remove(path)
        raise
    os.remove(runtime_path)
    os.remove(program_path)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Takes a screenshot of Quorlin.exe's main dialog, or of its About box, as
Wine draws it on the prefix's own Xvfb, in the locale given:

    tools/wine_screenshot.py BUILD_DIR OUT.png [--lang en_US.UTF-8] [--about]

BUILD_DIR is a Windows build tree (out/windows); its Wine prefix is
BUILD_DIR/wine, which tools/wine_env.sh makes and starts as the tests do."""

import argparse
import os
import struct
import subprocess
import sys
import time
import zlib

TOOLS = os.path.dirname(os.path.abspath(__file__))
MAIN_TITLE = "16进制与字符串的转化"
ABOUT_TITLE = "关于 Quorlin"


def wait_for(what, predicate, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    sys.exit("wine_screenshot: no " + what)


def png(width, height, rows):
    """A plain 8-bit RGB PNG of the rows given."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def capture(env, window):
    """The window's pixels, read off the server by xwd (24-bit ZPixmap)."""
    dump = subprocess.run(["xwd", "-silent", "-id", window], env=env, capture_output=True,
                          check=True, timeout=10).stdout
    header_size, = struct.unpack(">I", dump[:4])
    fields = struct.unpack(">25I", dump[:100])
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    ncolors, width, height = fields[19], fields[20], fields[21]
    if bits_per_pixel != 32:
        sys.exit("wine_screenshot: xwd gave %d bits a pixel" % bits_per_pixel)
    data = dump[header_size + 12 * ncolors:]
    rows = []
    for y in range(height):
        line = data[y * bytes_per_line:y * bytes_per_line + 4 * width]
        row = bytearray()
        for x in range(width):
            b, g, r = (line[4 * x], line[4 * x + 1], line[4 * x + 2]) if byte_order == 0 else (
                line[4 * x + 3], line[4 * x + 2], line[4 * x + 1])
            row += bytes((r, g, b))
        rows.append(bytes(row))
    return width, height, rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("out")
    parser.add_argument("--lang", default="zh_CN.UTF-8")
    parser.add_argument("--about", action="store_true")
    args = parser.parse_args()
    wine_dir = os.path.join(os.path.abspath(args.build), "wine")
    script = os.path.join(TOOLS, "wine_env.sh")
    subprocess.run([script, wine_dir, "start"], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(wine_dir, "xvfb.display")) as display:
        env = dict(os.environ, DISPLAY=":" + display.read().strip(), QUORLIN_WINE_LANG=args.lang)
    program = subprocess.Popen([script, wine_dir, "run",
                                os.path.join(args.build, "app", "Quorlin.exe")], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)

    def find(title):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                             env=env, capture_output=True, text=True).stdout.split()
        return out[0] if out else None

    try:
        window = wait_for("main dialog", lambda: find(MAIN_TITLE))
        if args.about:
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env)
            subprocess.run(["xdotool", "key", "alt+space", "Up", "Return"], env=env)
            window = wait_for("About box", lambda: find(ABOUT_TITLE))
        # Two captures in a row that agree: the dialog has painted.
        last = None
        for _ in range(50):
            time.sleep(0.2)
            shot = capture(env, window)
            if shot == last:
                break
            last = shot
        width, height, rows = last
        with open(args.out, "wb") as out:
            out.write(png(width, height, rows))
        print("%s: %d x %d" % (args.out, width, height))
    finally:
        os.killpg(program.pid, 15)
        program.wait(timeout=10)


if __name__ == "__main__":
    main()

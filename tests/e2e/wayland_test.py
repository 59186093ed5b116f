"""Quorlin on a Wayland desktop: a headless weston of the test's own. Left to
itself the program takes the native plugin, falls back to X only when the
compositor is not there, and ends with status 1 and one line when the
compositor goes away under the open dialog."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Display, Program, _kill, wait_for  # noqa: E402

MAIN_TITLE = "16进制与字符串的转化"
LOST_LINE = "%s：与图形显示的连接已断开，程序结束。"

EXECUTABLE = None


class Compositor:
    """weston on its headless backend, with a private 0700 runtime folder."""

    def __init__(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="quorlin-wayland-")
        self.socket = "quorlin-%d" % os.getpid()
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)
        for key in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"):
            env.pop(key, None)
        self._server = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + self.socket,
             "--no-config", "--idle-time=0"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        try:
            wait_for("weston's socket",
                     lambda: self._server.poll() is not None or os.path.exists(
                         os.path.join(self.runtime_dir, self.socket)), seconds=15)
            if self._server.poll() is not None:
                raise RuntimeError("weston did not start")
        except BaseException:
            self.close()
            raise

    def close(self):
        _kill(self._server)
        shutil.rmtree(self.runtime_dir, True)


class ErrorOutput:
    """The program's stderr, read as it comes so a chatty WAYLAND_DEBUG can
    never fill the pipe and stop the program."""

    def __init__(self, stream):
        self._chunks = []
        self._lock = threading.Lock()
        self._reader = threading.Thread(target=self._read, args=(stream,), daemon=True)
        self._reader.start()

    def _read(self, stream):
        try:
            for chunk in iter(lambda: stream.read1(65536), b""):
                with self._lock:
                    self._chunks.append(chunk)
        except (OSError, ValueError):
            pass  # closed under the reader when the test ends the program

    def text(self):
        with self._lock:
            return b"".join(self._chunks).decode(errors="replace")

    def finish(self):
        self._reader.join(timeout=10)
        return self.text()


def wayland_env(runtime_dir, socket, debug):
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir, WAYLAND_DISPLAY=socket,
               LC_ALL="C.UTF-8")
    for key in ("DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"):
        env.pop(key, None)
    if debug:
        env["WAYLAND_DEBUG"] = "client"
    return env


def own_lines(output):
    """stderr without libwayland's protocol trace, whose lines start with a
    time stamp in brackets."""
    return [line for line in output.splitlines() if not line.startswith("[")]


def program_name():
    return os.path.splitext(os.path.basename(EXECUTABLE))[0]


class OnWeston(unittest.TestCase):
    def setUp(self):
        self.compositor = Compositor()
        self.addCleanup(self.compositor.close)
        env = wayland_env(self.compositor.runtime_dir, self.compositor.socket, debug=True)
        self.program = Program(None, EXECUTABLE, env=env)
        self.addCleanup(self.program.close)
        self.errors = ErrorOutput(self.program.process.stderr)

    def test_opens_natively_and_ends_with_one_line_when_the_compositor_goes(self):
        toplevel = '.set_title("%s")' % MAIN_TITLE
        wait_for("an xdg_toplevel titled " + MAIN_TITLE,
                 lambda: any("xdg_toplevel@" in line and toplevel in line
                             for line in self.errors.text().splitlines()), seconds=20)
        # The dialog is up: its surface has had a buffer attached.
        wait_for("the dialog's first frame",
                 lambda: ".attach(wl_buffer@" in self.errors.text(), seconds=10)
        self.compositor.close()
        status = self.program.exit_status(seconds=20)
        self.assertEqual(status, 1, "negative means a signal")
        self.assertEqual(own_lines(self.errors.finish()), [LOST_LINE % program_name()])


class WithoutCompositor(unittest.TestCase):
    def test_falls_back_to_x_quietly(self):
        display = Display()
        self.addCleanup(display.close)
        runtime_dir = tempfile.mkdtemp(prefix="quorlin-wayland-")
        self.addCleanup(shutil.rmtree, runtime_dir, True)
        env = wayland_env(runtime_dir, "quorlin-no-compositor", debug=False)
        env["DISPLAY"] = display.name
        program = Program(display, EXECUTABLE, env=env)
        self.addCleanup(program.close)
        window = display.window(MAIN_TITLE, seconds=20)
        display.focus(window)
        wait_for("the dialog to take the focus", lambda: display.focused_window() == window)
        display.key("Escape")
        self.assertEqual(program.exit_status(), 0)
        self.assertEqual(program.process.stderr.read().decode(errors="replace"), "")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--executable", required=True)
    args, rest = parser.parse_known_args()
    EXECUTABLE = os.path.abspath(args.executable)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)

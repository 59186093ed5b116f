"""Quorlin's life as an X client: it ignores its command line, and when the
X server or its connection goes away under the open dialog it ends with
status 1 and one line, never with a signal."""

import argparse
import os
import pwd
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Display, Program, wait_for  # noqa: E402

MAIN_TITLE = "16进制与字符串的转化"
LOST_LINE = "%s：与图形显示的连接已断开，程序结束。"

EXECUTABLE = None


def private_runtime_dir(test):
    """A 0700 XDG_RUNTIME_DIR, so the toolkit has nothing to say about it."""
    folder = tempfile.mkdtemp(prefix="quorlin-runtime-")
    test.addCleanup(shutil.rmtree, folder, True)
    return folder


def start(test, display, args=()):
    env = dict(display.env, XDG_RUNTIME_DIR=private_runtime_dir(test))
    program = Program(display, EXECUTABLE, args=args, env=env)
    test.addCleanup(program.close)
    window = display.window(MAIN_TITLE, seconds=20)
    return program, window


def stderr_lines(program):
    return program.process.stderr.read().decode(errors="replace").splitlines()


def pixels(display, window):
    """The window's size and pixels as xwd reads them off the server, without
    the header's name and position."""
    dump = subprocess.run(["xwd", "-silent", "-id", window], env=display.env,
                          capture_output=True, check=True, timeout=10).stdout
    header_size, = struct.unpack(">I", dump[:4])
    fields = struct.unpack(">25I", dump[:100])
    ncolors, width, height = fields[19], fields[20], fields[21]
    return width, height, dump[header_size + 12 * ncolors:]


def settled_pixels(display, window):
    """The picture once two captures in a row agree: the dialog has painted."""
    last = [None]

    def settled():
        now = pixels(display, window)
        same = now == last[0]
        last[0] = now
        return now if same else None

    return wait_for("the dialog to finish painting", settled, seconds=10, interval=0.2)


class CommandLine(unittest.TestCase):
    """The toolkit sees none of the arguments: the dialog is drawn the same."""

    @classmethod
    def setUpClass(cls):
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def drawn(self, args):
        program, window = start(self, self.display, args)
        self.display.focus(window)
        wait_for("the dialog to take the focus",
                 lambda: self.display.focused_window() == window, seconds=10)
        picture = settled_pixels(self.display, window)
        program.close()
        wait_for("the dialog to close", lambda: not self.display.windows("^%s$" % MAIN_TITLE))
        return picture

    def test_arguments_change_nothing(self):
        plain = self.drawn(())
        cases = [
            ["-reverse"],
            ["-style=windows"],
            ["-platform", "offscreen"],
            ["-qwindowtitle", "garbage", "-qwindowgeometry", "200x80+5+5"],
            ["--no-such-option", "中文", ""],
        ]
        for args in cases:
            with self.subTest(args=args):
                self.assertTrue(self.drawn(args) == plain, "drawn differently with %s" % args)


class LostDisplay(unittest.TestCase):
    """Each test has an X server of its own, since it takes it away."""

    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        self.program, self.window = start(self, self.display)
        # Let the dialog settle into its modal loop before the server goes.
        settled_pixels(self.display, self.window)

    def assert_ended_with_the_lost_line(self):
        status = self.program.exit_status(seconds=20)
        self.assertEqual(status, 1, "negative means a signal")
        name = os.path.splitext(os.path.basename(EXECUTABLE))[0]
        self.assertEqual(stderr_lines(self.program), [LOST_LINE % name])

    def test_x_server_goes_away(self):
        self.display.close()
        self.assert_ended_with_the_lost_line()

    def test_xkill_of_the_dialog(self):
        self.display.run("xkill", "-id", self.window)
        self.assert_ended_with_the_lost_line()


class WithoutRuntimeFolder(unittest.TestCase):
    """XDG_RUNTIME_DIR unset, as in a root shell or after su: the program says
    nothing about it and makes no folder of its own in its place."""

    def test_starts_silently_and_writes_no_runtime_folder(self):
        display = Display()
        self.addCleanup(display.close)
        # Where Qt would default to; TMPDIR unset so that it is /tmp.
        folder = "/tmp/runtime-" + pwd.getpwuid(os.geteuid()).pw_name
        shutil.rmtree(folder, ignore_errors=True)
        env = dict(display.env)
        env.pop("XDG_RUNTIME_DIR", None)
        env.pop("TMPDIR", None)
        program = Program(display, EXECUTABLE, env=env)
        self.addCleanup(program.close)
        window = display.window(MAIN_TITLE, seconds=20)
        settled_pixels(display, window)
        display.focus(window)
        wait_for("the dialog to take the focus", lambda: display.focused_window() == window)
        display.key("Escape")
        self.assertEqual(program.exit_status(), 0)
        self.assertEqual(program.process.stderr.read().decode(errors="replace"), "")
        self.assertFalse(os.path.lexists(folder), folder + " was made")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--executable", required=True)
    args, rest = parser.parse_known_args()
    EXECUTABLE = os.path.abspath(args.executable)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)

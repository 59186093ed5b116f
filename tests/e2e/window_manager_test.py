"""Quorlin under a real window manager (openbox), which frames its windows and
keeps Alt+Space for a window menu of its own."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Display, Program, _kill, wait_for  # noqa: E402

MAIN_TITLE = "16进制与字符串的转化"
ABOUT_TITLE = "关于 Quorlin"

EXECUTABLE = None
display = None
window_manager = None


def setUpModule():
    global display, window_manager
    display = Display()
    window_manager = subprocess.Popen(["openbox", "--sm-disable"], env=display.env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                      start_new_session=True)
    # openbox announces itself on the root window once it manages the screen.
    wait_for("openbox to manage the screen",
             lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in
             display.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False),
             seconds=15)


def tearDownModule():
    _kill(window_manager)
    display.close()


def cardinals(window, name):
    """A CARDINAL property of a window ("-root" for the root) as numbers."""
    args = ["-root"] if window == "-root" else ["-id", window]
    out = display.run("xprop", *args, name, check=False)
    if "=" not in out:
        return None
    return [int(value) for value in out.split("=", 1)[1].split(",")]


def frame(window):
    """The window's frame as the window manager draws it: x, y, width, height."""
    extents = wait_for("the window's frame", lambda: cardinals(window, "_NET_FRAME_EXTENTS"))
    left, right, top, bottom = extents
    x, y, width, height = display.window_geometry(window)
    return x - left, y - top, width + left + right, height + top + bottom


def centre(rectangle):
    x, y, width, height = rectangle
    return x + (width - 1) / 2, y + (height - 1) / 2


class UnderAWindowManager(unittest.TestCase):
    def setUp(self):
        self.program = Program(display, EXECUTABLE)
        self.addCleanup(self.program.close)
        self.window = display.window(MAIN_TITLE, seconds=20)
        display.focus(self.window)
        wait_for("the main dialog to take the focus",
                 lambda: display.focused_window() == self.window)

    def assertCentred(self, inner, outer):
        (x, y), (cx, cy) = centre(inner), centre(outer)
        self.assertLessEqual(abs(x - cx), 1, (inner, outer))
        self.assertLessEqual(abs(y - cy), 1, (inner, outer))

    def about_box_from(self, *keys):
        display.key(*keys)
        # The menu's mnemonic for the About entry.
        display.key("a")
        return display.window(ABOUT_TITLE)

    def test_shift_f10_opens_the_window_menu_with_the_about_entry(self):
        about = self.about_box_from("shift+F10")
        display.focus(about)
        display.key("Return")
        wait_for("the About box to close", lambda: not display.windows("^%s$" % ABOUT_TITLE))

    def test_the_menu_key_opens_the_window_menu_with_the_about_entry(self):
        about = self.about_box_from("Menu")
        display.focus(about)
        display.key("Escape")
        wait_for("the About box to close", lambda: not display.windows("^%s$" % ABOUT_TITLE))
        self.assertTrue(self.program.running())

    def test_the_frame_is_centred_in_the_work_area_and_the_about_box_over_it(self):
        area = cardinals("-root", "_NET_WORKAREA")[:4]
        # Placed again once the frame is known: wait for it to settle.
        wait_for("the main dialog's frame to be centred",
                 lambda: abs(centre(frame(self.window))[1] - centre(area)[1]) <= 1, seconds=5)
        main = frame(self.window)
        self.assertCentred(main, area)

        about = self.about_box_from("shift+F10")
        wait_for("the About box's frame to be centred",
                 lambda: abs(centre(frame(about))[1] - centre(main)[1]) <= 1, seconds=5)
        self.assertCentred(frame(about), main)
        display.focus(about)
        display.key("Escape")

    def test_a_message_box_is_wide_enough_for_its_caption(self):
        # The program as it is installed on Windows, named with its capital.
        folder = tempfile.mkdtemp(prefix="quorlin-wm-")
        self.addCleanup(shutil.rmtree, folder, True)
        name = "Quorlin"
        renamed = os.path.join(folder, name)
        shutil.copy(EXECUTABLE, renamed)
        program = Program(display, renamed)
        self.addCleanup(program.close)
        window = wait_for("the renamed program's dialog",
                          lambda: [w for w in display.windows("^%s$" % MAIN_TITLE)
                                   if w != self.window], seconds=20)[0]
        display.focus(window)
        # From Exit over the two fields to Convert.
        display.key("Tab", "Tab", "Tab", "space")
        box = display.window(name)
        _, _, width, _ = display.window_geometry(box)
        # A bold title-bar letter (7 px at 9 pt) per letter of the caption,
        # and room for the window icon and the close button beside it.
        self.assertGreaterEqual(width, 7 * len(name) + 96)
        display.focus(box)
        display.key("Return")
        display.key("Escape")
        self.assertEqual(program.exit_status(), 0)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--executable", required=True)
    args, rest = parser.parse_known_args()
    EXECUTABLE = os.path.abspath(args.executable)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)

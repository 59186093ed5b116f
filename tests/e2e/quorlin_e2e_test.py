"""Quorlin as a person meets it: started in a real X display, driven only by
keys and the mouse, read back only through the clipboard. The same cases run
against the Linux program, against Quorlin.exe under Wine and against the page
in Chromium and in Firefox; systems.py says what differs between them."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

# Run from the source tree, which must stay clean.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Timeout, _kill, wait_for  # noqa: E402
from systems import Linux, Web, Wine  # noqa: E402

MAIN_TITLE = "16进制与字符串的转化"
# The Chinese text the tests type.
CHINESE_TYPED = "中文"
# The source field holds 30 bytes: 15 Chinese characters.
SOURCE_CHINESE_LIMIT = 15
ABOUT_TITLE = "关于 Quorlin"

# Tab order of the main dialog, which starts with the focus on Exit.
EXIT, SOURCE, ENCODED, CONVERT, PERCENT, DIRECTION, ENTITY = range(7)
STOPS = 7

EXECUTABLE = None
SYSTEM = None
display = None


def setUpModule():
    global display
    display = SYSTEM.open_display()
    display.bind_characters(CHINESE_TYPED)


def tearDownModule():
    SYSTEM.close_display(display)


# What the clipboard holds before a copy, so that a copy of the same text is seen.
CLIPBOARD_BEFORE = "(nothing copied yet)"


class QuorlinSession:
    """The main dialog of one run, with the focus position tracked the way a
    person keeps track of it."""

    def __init__(self, executable):
        self.executable = executable
        self.name = SYSTEM.program_name(executable)
        self.program = SYSTEM.start(display, executable)
        try:
            self.window = display.window(MAIN_TITLE, seconds=20)
            display.focus(self.window)
            wait_for("the main dialog to take the focus",
                     lambda: display.focused_window() == self.window, seconds=10)
        except BaseException:
            self.close()
            raise
        self.stop = EXIT

    def close(self):
        self.program.close()

    def go_to(self, stop):
        forward = (stop - self.stop) % STOPS
        if forward:
            display.key(*(["Tab"] * forward))
        self.stop = stop

    def press(self, stop):
        self.go_to(stop)
        display.key("space")

    def select_field(self, stop):
        self.go_to(stop)
        display.key(*SYSTEM.select_field_keys)

    def set_field(self, stop, text):
        self.select_field(stop)
        display.key("BackSpace")
        if text.isascii():
            display.type(text)
        else:
            display.type(text, SYSTEM.input_method_pace_ms)

    def read_field(self, stop):
        self.select_field(stop)
        return self.copy()

    def copy(self):
        """What Ctrl+C puts on the clipboard: "" when it puts nothing there, as it does for
        an empty field, which only the deadline tells."""
        display.set_clipboard(CLIPBOARD_BEFORE)
        display.key("ctrl+c")
        try:
            return wait_for("the field's text on the clipboard",
                            lambda: (lambda text: text if text != CLIPBOARD_BEFORE else None)(
                                display.clipboard()), seconds=10)
        except Timeout:
            return ""

    def message_box(self):
        box = display.window(self.name, seconds=10)
        display.focus(box)
        return box

    def message_text(self):
        """The message box's text, where the system copies it; None elsewhere."""
        if not SYSTEM.message_box_copies_text:
            return None
        display.clear_clipboard()
        display.key("ctrl+c")
        return wait_for("the message text", display.clipboard, seconds=10)

    def dismiss(self, title, key):
        """Closes the window on top with a key and comes back to the main dialog."""
        display.key(key)
        wait_for(title + " to close", lambda: not display.windows("^%s$" % title))
        display.focus(self.window)

    def open_system_menu(self):
        display.key(*SYSTEM.system_menu_keys)

    def open_about_box(self):
        self.open_system_menu()
        display.key(*SYSTEM.about_keys)
        return display.window(ABOUT_TITLE)

    def assert_message(self, case, expected):
        """The message box's last line, where it can be read."""
        text = self.message_text()
        if text is not None:
            case.assertEqual(text.strip().splitlines()[-1].strip(), expected)


class BellWatch:
    """Counts the display's bell rings from the moment it is started."""

    def __init__(self):
        self.process = subprocess.Popen([SYSTEM.bell_watch], env=display.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        self.lines = []
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        wait_for("the bell watch to listen", lambda: "ready" in self.lines)

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.decode().strip())

    def rings(self):
        return self.lines.count("bell")

    def close(self):
        _kill(self.process)


class EndToEnd(unittest.TestCase):
    def setUp(self):
        self.session = QuorlinSession(EXECUTABLE)
        self.addCleanup(self.session.close)

    def test_starts_with_exit_focused_and_tab_leads_to_the_source(self):
        s = self.session
        self.assertEqual(display.windows("^%s$" % MAIN_TITLE), [s.window])
        s.set_field(SOURCE, "AB")
        self.assertEqual(s.read_field(SOURCE), "AB")

    def test_space_on_the_start_focus_exits(self):
        display.key("space")
        self.assertEqual(self.session.program.exit_status(), 0)

    def test_tab_comes_round_to_exit(self):
        s = self.session
        s.set_field(SOURCE, "AB")
        s.press(EXIT)
        self.assertEqual(s.program.exit_status(), 0)

    # In one session, each row after the one before: what the source and the encoded
    # field are set to (None: left as the row before left it), whether "%" is checked,
    # the button pressed (None: none), and the field read back with what it holds.
    CONVERSIONS = [
        ("AB", "", False, CONVERT, ENCODED, "4142"),
        ("", None, False, CONVERT, SOURCE, "AB"),
        ("a b", "", True, CONVERT, ENCODED, "a%20b"),
        (CHINESE_TYPED, "", False, None, SOURCE, "中文"),
        (None, None, False, CONVERT, ENCODED, "D6D0CEC4"),
        (None, "", True, CONVERT, ENCODED, "%D6%D0%CE%C4"),
        (None, "", True, ENTITY, ENCODED, "&#20013;&#25991;"),
        ("", None, True, ENTITY, SOURCE, "中文"),
        ("", "%D6%D0%CE%C4", True, CONVERT, SOURCE, "中文"),
        ("", "D6D0CEC4", False, CONVERT, SOURCE, "中文"),
    ]

    def test_hex_percent_and_entities_both_ways(self):
        s = self.session
        percent = False
        for row in self.CONVERSIONS:
            source, encoded, percent_checked, button, field, expected = row
            with self.subTest(row=row):
                for stop, text in ((SOURCE, source), (ENCODED, encoded)):
                    if text is not None:
                        s.set_field(stop, text)
                if percent_checked != percent:
                    s.press(PERCENT)
                    percent = percent_checked
                if button is not None:
                    s.press(button)
                self.assertEqual(s.read_field(field), expected)

    def test_typing_stops_at_fifteen_chinese_characters(self):
        s = self.session
        s.set_field(SOURCE, CHINESE_TYPED * (SOURCE_CHINESE_LIMIT // len(CHINESE_TYPED) + 1))
        typed = s.read_field(SOURCE)
        self.assertEqual(typed, (CHINESE_TYPED * SOURCE_CHINESE_LIMIT)[:SOURCE_CHINESE_LIMIT])

    def test_nothing_to_convert_says_so_under_the_program_name(self):
        s = self.session
        s.press(CONVERT)
        s.message_box()
        s.assert_message(self, "没有数据！")
        s.dismiss(s.name, "Return")
        self.assertEqual(s.read_field(SOURCE), "")
        self.assertEqual(s.read_field(ENCODED), "")

    def test_a_long_decode_then_convert_warns_about_the_length(self):
        s = self.session
        s.set_field(ENCODED, "41" * 31)
        s.press(CONVERT)
        self.assertEqual(s.read_field(SOURCE), "A" * 31)
        s.press(CONVERT)
        s.message_box()
        s.assert_message(self, "“请填入不多于30个的字符。”")
        s.dismiss(s.name, "Return")
        # The warning leaves the focus in the source field, its text selected...
        s.stop = SOURCE
        self.assertEqual(s.copy(), "A" * 31)
        self.assertEqual(s.read_field(SOURCE), "A" * 31)
        # ...and the command stopped: the encoded field is as it was.
        self.assertEqual(s.read_field(ENCODED), "41" * 31)

    def test_bytes_that_are_not_gbk_survive_an_edit_elsewhere_in_the_field(self):
        s = self.session
        s.set_field(ENCODED, "81FF41")
        s.press(CONVERT)
        s.go_to(SOURCE)
        display.key("End", "x", "BackSpace")
        s.set_field(ENCODED, "")
        s.press(CONVERT)
        self.assertEqual(s.read_field(ENCODED), "81FF41")

    def test_a_pasted_text_ends_at_its_first_line_break(self):
        s = self.session
        display.set_clipboard("line1\nline2")
        s.go_to(SOURCE)
        display.key("ctrl+v")
        self.assertEqual(s.read_field(SOURCE), "line1")

    def test_every_paste_route_keeps_the_limit_and_the_filter(self):
        s = self.session
        # Hangul and an emoji have no GBK bytes.
        for route in SYSTEM.paste_routes:
            for pasted, kept in (("x" * 40, "x" * 30), ("a\uD55C\U0001F600b", "ab")):
                with self.subTest(route=route, pasted=pasted):
                    s.set_field(SOURCE, "")
                    if route == "middle-click":
                        display.set_clipboard(pasted, selection="primary")
                        left, top, width, height = SYSTEM.client_area(display, s.window)
                        # The middle of the source field, in the template's units.
                        display.click(s.window, left + width * 240 // 442,
                                      top + height * 16 // 87, button=2)
                    else:
                        display.set_clipboard(pasted)
                        display.key(route)
                    self.assertEqual(s.read_field(SOURCE), kept)

    def test_undo_steps_back_over_a_paste_cut_at_the_limit(self):
        s = self.session
        # The text comes from a decode, not typed: a Windows edit field undoes a
        # paste next to what was typed just before together with it.
        s.set_field(ENCODED, "616263")
        s.press(CONVERT)
        s.set_field(ENCODED, "")
        display.set_clipboard("x" * 40)
        s.go_to(SOURCE)
        display.key("End", "ctrl+v")
        self.assertEqual(s.read_field(SOURCE), "abc" + "x" * 27)
        display.key("End", "ctrl+z")
        self.assertEqual(s.read_field(SOURCE), "abc")
        display.key("End", *SYSTEM.redo_keys)
        self.assertEqual(s.read_field(SOURCE), "abc" + "x" * 27)

    def test_the_window_is_centred_on_the_screen(self):
        # No window manager here: the frame is the window itself.
        x, y, width, height = display.window_geometry(self.session.window)
        screen_width, screen_height = display.screen_size()
        self.assertLessEqual(abs(x + (width - 1) / 2 - (screen_width - 1) / 2), 1)
        self.assertLessEqual(abs(y + (height - 1) / 2 - (screen_height - 1) / 2), 1)

    def test_a_message_box_is_centred_over_the_dialog(self):
        s = self.session
        s.press(CONVERT)
        box = s.message_box()
        dialog = display.window_geometry(s.window)
        placed = display.window_geometry(box)
        for axis in (0, 1):
            self.assertLessEqual(abs((placed[axis] + placed[axis + 2] / 2) -
                                     (dialog[axis] + dialog[axis + 2] / 2)), 1, (placed, dialog))
        s.dismiss(s.name, "Return")

    def test_refused_input_rings_the_bell(self):
        if SYSTEM.bell_watch is None:
            self.skipTest("no X bell to hear on " + SYSTEM.name)
        s = self.session
        bell = BellWatch()
        self.addCleanup(bell.close)
        s.set_field(SOURCE, "ab")
        self.assertEqual(bell.rings(), 0)
        # A character GBK lacks, then more than the field holds.
        display.set_clipboard("c\u0E01d")
        display.key("End", "ctrl+v")
        wait_for("the bell for the refused character", lambda: bell.rings() == 1, seconds=5)
        display.set_clipboard("x" * 40)
        display.key("End", "ctrl+v")
        wait_for("the bell for the paste cut short", lambda: bell.rings() == 2, seconds=5)
        self.assertEqual(s.read_field(SOURCE), "abcd" + "x" * 26)

    def test_about_box_is_modal(self):
        s = self.session
        s.set_field(SOURCE, "x")
        about = s.open_about_box()
        # Keys aimed at the main dialog while the About box is up reach nothing.
        display.focus(s.window)
        display.type("yz")
        display.focus(about)
        s.dismiss(ABOUT_TITLE, "Escape")
        self.assertEqual(s.read_field(SOURCE), "x")

    def test_f1_without_a_help_file_says_it_is_missing(self):
        s = self.session
        display.key("F1")
        s.message_box()
        text = s.message_text()
        if text is not None:
            self.assertIn("找不到帮助文件", text)
            self.assertIn(os.path.basename(SYSTEM.help_file(EXECUTABLE)), text)
        s.dismiss(s.name, "Return")
        self.assertTrue(s.program.running())

    def test_f1_in_the_help_box_opens_no_second_box(self):
        s = self.session
        display.key("F1")
        s.message_box()
        display.key("F1")
        # The program takes its keys in order: once the box has answered Ctrl+C, a second
        # box from F1 would be up. Where a box copies nothing there is no such point to
        # wait for, and the application suite's help tests alone say it.
        if SYSTEM.message_box_copies_text:
            self.assertIsNotNone(s.message_text())
            self.assertEqual(len(display.windows("^%s$" % s.name)), 1)
        s.dismiss(s.name, "Return")
        self.assertEqual(display.windows("^%s$" % s.name), [])
        # The main dialog takes input again, and one command shows one box.
        s.press(CONVERT)
        s.message_box()
        s.dismiss(s.name, "Return")
        self.assertTrue(s.program.running())

    def test_undo_changes_only_the_focused_field(self):
        s = self.session
        s.set_field(SOURCE, "abc")
        # Under a box, no field changes: a window under a modal one takes no input.
        display.key("F1")
        s.message_box()
        display.key("ctrl+z")
        s.dismiss(s.name, "Return")
        self.assertEqual(s.read_field(SOURCE), "abc")
        # With the focus on a button, no field undoes either.
        s.go_to(CONVERT)
        display.key("ctrl+z")
        self.assertEqual(s.read_field(SOURCE), "abc")

    def test_escape_ends_with_status_zero(self):
        display.key("Escape")
        self.assertEqual(self.session.program.exit_status(), 0)

    def test_close_from_the_system_menu_ends_with_status_zero(self):
        self.session.open_system_menu()
        display.key(*SYSTEM.close_keys)
        self.assertEqual(self.session.program.exit_status(), 0)

    def test_alt_f4_ends_with_status_zero(self):
        display.key("alt+F4")
        self.assertEqual(self.session.program.exit_status(), 0)

    def test_a_right_click_opens_the_system_menu(self):
        s = self.session
        _, _, width, height = display.window_geometry(s.window)
        display.click(s.window, *SYSTEM.system_menu_point(width, height), button=3)
        display.key(*SYSTEM.close_keys)
        self.assertEqual(s.program.exit_status(), 0)


class PageEndToEnd(unittest.TestCase):
    """What only the page has to do itself, in each browser: a browser's clicks never
    take the keyboard from the active window, and a field keeps a line break its
    <input> cannot hold."""

    def setUp(self):
        if not isinstance(SYSTEM, Web):
            self.skipTest("the page's own mechanics")
        self.session = QuorlinSession(EXECUTABLE)
        self.addCleanup(self.session.close)

    def click_point(self, x, y, clicks=1):
        """Clicks the page at a point of its area, as a person does, with the pointer."""
        origin = display.state()["origin"]
        display.display.run("xdotool", "mousemove", str(round(origin[0] + x)),
                            str(round(origin[1] + y)), "click", "--repeat", str(clicks),
                            "--delay", "80", "1")

    def click_at(self, expression, clicks=1):
        """Clicks the middle of the element the expression finds in the page."""
        x, y = display.page.browser.evaluate(
            "(function() { var r = (%s).getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]; })()" % expression)
        self.click_point(x, y, clicks)

    def checked(self):
        return display.page.browser.evaluate(
            "Array.from(document.querySelectorAll('.qd-checkbox input')).map(b => b.checked)")

    def box_is_up(self):
        return display.windows("^%s$" % self.session.name) != []

    def test_a_click_under_a_box_keeps_the_keys_in_the_box(self):
        s = self.session
        checked = self.checked()
        for clicked in ("document.querySelector('.qd-window .qd-title')",
                        "document.querySelector('.qd-window .qd-checkbox')",
                        "document.querySelector('.qd-window .qd-titleicon')"):
            with self.subTest(clicked=clicked):
                display.key("F1")
                s.message_box()
                self.click_at(clicked)
                # The box asks for its answer first: its title bar flashes.
                wait_for("the box to flash", lambda: display.page.browser.evaluate(
                    "document.querySelector('.qd-window[role=alertdialog].qd-attention') !== null"))
                s.dismiss(s.name, "Return")
        # The check box under the box did not take the click.
        self.assertEqual(self.checked(), checked)

    def test_a_click_on_the_page_or_on_a_text_leaves_the_focus_where_it_was(self):
        s = self.session
        s.set_field(SOURCE, "ab")
        # The page outside every window, then the dialog's title bar and a label.
        self.click_point(3, display.state()["viewport"][1] - 3)
        self.click_at("document.querySelector('.qd-window .qd-title')")
        self.click_at("document.querySelector('.qd-window label.qd-control:not(.qd-checkbox)')")
        display.type("c")
        self.assertEqual(s.read_field(SOURCE), "abc")
        # A box's text, and the About box's label.
        display.key("F1")
        s.message_box()
        self.click_at("document.querySelector('.qd-box-text')")
        s.dismiss(s.name, "Return")
        s.open_about_box()
        self.click_at("document.querySelectorAll('.qd-window')[1].querySelector('label')")
        s.dismiss(ABOUT_TITLE, "Escape")
        # The open menu's separator: the menu keeps the keys, and Escape closes it.
        s.open_system_menu()
        wait_for("the system menu", lambda: display.page.browser.evaluate(
            "document.querySelector('.qd-menu') !== null"))
        self.click_at("document.querySelector('.qd-menu-separator')")
        display.key("Escape")
        wait_for("the menu to close", lambda: display.page.browser.evaluate(
            "document.querySelector('.qd-menu') === null"))
        display.key("Escape")
        self.assertEqual(s.program.exit_status(), 0)

    def test_alt_space_in_a_box_opens_its_menu_and_the_box_stays(self):
        s = self.session
        s.press(CONVERT)
        s.message_box()
        display.key("alt+space")
        wait_for("the box's menu", lambda: display.page.browser.evaluate(
            "document.querySelector('.qd-menu') !== null"))
        self.assertTrue(self.box_is_up())
        display.key("Escape")
        wait_for("the menu to close", lambda: display.page.browser.evaluate(
            "document.querySelector('.qd-menu') === null"))
        self.assertTrue(self.box_is_up())
        s.dismiss(s.name, "Return")

    def test_decoded_line_breaks_survive_an_edit(self):
        s = self.session
        s.set_field(ENCODED, "410A420D43")
        s.press(CONVERT)
        s.press(DIRECTION)
        s.go_to(SOURCE)
        display.key("End", "x")
        s.press(CONVERT)
        self.assertEqual(s.read_field(ENCODED), "410A420D4378")
        # What the field copies has its line breaks again.
        self.assertEqual(s.read_field(SOURCE), "A\nB\rCx")


    def window_place(self):
        return display.page.browser.evaluate(
            "(function() { var r = document.querySelector('.qd-window').getBoundingClientRect();"
            " return [Math.round(r.left), Math.round(r.top)]; })()")

    def test_move_from_the_system_menu_moves_the_window_by_the_arrow_keys(self):
        s = self.session
        left, top = self.window_place()
        # Each arrow moves the window 8 px; Enter leaves it there.
        s.open_system_menu()
        display.key("m", "Right", "Right", "Down", "Return")
        wait_for("the window to move", lambda: self.window_place() == [left + 16, top + 8])
        # Escape puts it back where that move began.
        s.open_system_menu()
        display.key("m", "Left", "Up", "Escape")
        wait_for("the move to end", lambda: display.page.browser.evaluate(
            "document.querySelector('.qd-moving') === null"))
        self.assertEqual(self.window_place(), [left + 16, top + 8])
        # The keys are the dialog's again.
        s.set_field(SOURCE, "ab")
        self.assertEqual(s.read_field(SOURCE), "ab")

    def test_a_narrow_window_shows_every_control_and_the_focus_in_view(self):
        s = self.session
        # As narrow as the browser lets its window be: Firefox stops at 500 px, which is
        # still narrower than the dialog.
        display.display.run("xdotool", "windowsize", s.program._x_window, "360", "640")
        wait_for("the dialog laid out for a narrow page", lambda: display.page.browser.evaluate(
            "document.documentElement.clientWidth <= 500 &&"
            " document.querySelector('.qd-window.qd-reflow') !== null"))
        outside = display.page.browser.evaluate(
            "(function() { var width = document.documentElement.clientWidth;"
            " var out = Array.from(document.querySelectorAll('.qd-window .qd-control'))"
            "   .filter(function(c) { var r = c.getBoundingClientRect();"
            "     return r.left < 0 || r.right > width; })"
            "   .map(function(c) { return c.textContent || c.tagName; });"
            " if (document.documentElement.scrollWidth > width) out.push('scrolls sideways');"
            " return out; })()")
        self.assertEqual(outside, [])
        in_view = ("(function() { var r = document.activeElement.getBoundingClientRect();"
                   " var v = window.visualViewport;"
                   " return r.top >= 0 && r.left >= 0 && r.bottom <= v.height && r.right <= v.width; })()")
        for stop in range(STOPS):
            display.key("Tab")
            wait_for("tab stop %d in view" % stop, lambda: display.page.browser.evaluate(in_view))


class CopyOfTheProgram(unittest.TestCase):
    """The program copied into a folder of the test's own, under a name."""

    def copy(self, stem, help_file=False):
        folder = tempfile.mkdtemp(prefix="quorlin-e2e-")
        self.addCleanup(shutil.rmtree, folder, True)
        copy = os.path.join(folder, SYSTEM.renamed_file(stem))
        shutil.copy(EXECUTABLE, copy)
        if help_file:
            # Not a help file inside: only the help engine reads it.
            with open(SYSTEM.help_file(copy), "w") as help:
                help.write("no help here\n")
        session = QuorlinSession(copy)
        self.addCleanup(session.close)
        return session

    def test_message_box_caption_follows_the_file_name(self):
        session = self.copy("zhuanhuan")
        self.assertEqual(session.name, "zhuanhuan")
        session.press(CONVERT)
        session.message_box()
        self.assertEqual(display.windows("^zhuanhuan$") != [], True)
        session.assert_message(self, "没有数据！")
        session.dismiss("zhuanhuan", "Return")

    def test_f1_asks_the_help_engine_for_the_help_file_named_after_the_program(self):
        # A name of its own, so that no two copies the tests start share one.
        session = self.copy("bangzhu", help_file=True)
        display.key("F1")
        SYSTEM.await_help_engine(display, session)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--executable", required=True)
    parser.add_argument("--system", choices=("linux", "wine", "web"), default="linux")
    parser.add_argument("--bell-watch", help="the X client that hears the bell (Linux)")
    parser.add_argument("--wine-dir", help="tools/wine_env.sh's folder (Wine)")
    parser.add_argument("--browser", choices=("chromium", "firefox"),
                        help="the browser that opens the page (web)")
    args, rest = parser.parse_known_args()
    EXECUTABLE = os.path.abspath(args.executable)
    if args.system == "wine":
        if not args.wine_dir:
            parser.error("--system wine needs --wine-dir")
        SYSTEM = Wine(EXECUTABLE, args.wine_dir, CHINESE_TYPED)
    elif args.system == "web":
        if not args.browser:
            parser.error("--system web needs --browser")
        SYSTEM = Web(EXECUTABLE, args.browser)
    else:
        if not args.bell_watch:
            parser.error("--system linux needs --bell-watch")
        SYSTEM = Linux(EXECUTABLE, os.path.abspath(args.bell_watch))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)

"""The systems Quorlin runs on, as the end-to-end tests meet them: how the
program starts, which keys do what a person does there, and what the system
itself puts on the screen. The tests are written once; what differs between
Linux, Windows (under Wine) and the page in a browser is said here and nowhere
else."""

import json
import os
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

from browser_control import BROWSERS, BrowserGone, file_url
from desktop import Display, Program, Timeout, wait_for

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")


class Linux:
    """The Qt program, started directly on an Xvfb of the tests' own."""

    name = "linux"
    # Keys that select the whole text of the focused field.
    select_field_keys = ("ctrl+a",)
    system_menu_keys = ("alt+space",)
    # The About entry from the open system menu, and the Close entry.
    about_keys = ("a",)
    close_keys = ("c",)
    redo_keys = ("ctrl+shift+z",)
    # Every way a person pastes into a field here: keys, and a middle click that
    # pastes X's primary selection.
    paste_routes = ("ctrl+v", "shift+Insert", "middle-click")
    # Milliseconds between the characters an input method commits.
    input_method_pace_ms = 30
    # A message box puts its text on the clipboard on Ctrl+C.
    message_box_copies_text = True
    # The display's bell is heard by an X client of ours, built with the program.
    bell_watch = None

    def __init__(self, executable, bell_watch=None):
        self.executable = executable
        self.bell_watch = bell_watch

    def open_display(self):
        return Display()

    def close_display(self, display):
        display.close()

    def start(self, display, executable):
        return Program(display, executable)

    def system_menu_point(self, width, height):
        """Where in the main window a right-click opens the system menu: with no
        window manager, the dialog's background."""
        return 4, height - 4

    def client_area(self, display, window):
        """Where in the window its client area is, and its size: with no window
        manager, all of it."""
        _, _, width, height = display.window_geometry(window)
        return 0, 0, width, height

    def program_name(self, executable):
        return os.path.splitext(os.path.basename(executable))[0]

    def renamed_file(self, stem):
        """The file name a copy of the program takes to be called stem."""
        return stem

    def help_file(self, executable):
        return os.path.splitext(executable)[0] + ".HLP"

    def await_help_engine(self, display, session):
        """Waits for the help engine's answer to a request for an existing help
        file, and closes it. Linux has no WinHelp: the program says so itself."""
        session.message_box()
        if self.message_box_copies_text:
            text = session.message_text()
            assert "本系统没有 WinHelp" in text, text
            assert os.path.basename(self.help_file(session.executable)) in text, text
        session.dismiss(session.name, "Return")


class Wine(Linux):
    """Quorlin.exe under Wine, through tools/wine_env.sh and its prefix, on the
    prefix's own Xvfb: Wine's clipboard follows the display its session came
    up on, so the program, the tests' keys and xclip all have to be there."""

    name = "wine"
    # Wine's edit fields have no Ctrl+A; tabbing into a field selects its text.
    select_field_keys = ("shift+Tab", "Tab")
    # Wine puts its own "关于 Wine(A)" before ours, and A takes the first.
    about_keys = ("Up", "Return")
    # A Windows edit field's undo undoes itself.
    redo_keys = ("ctrl+z",)
    # A Windows edit field pastes on its keys alone.
    paste_routes = ("ctrl+v", "shift+Insert")
    # Wine keeps one result of the input method at a time: a commit that comes while
    # the program still takes in the one before replaces it.
    input_method_pace_ms = 150
    # Wine's message boxes copy nothing on Ctrl+C.
    message_box_copies_text = False
    # Wine's beep is a sound, not the X bell.
    bell_watch = None
    language = "zh_CN.UTF-8"

    def __init__(self, executable, wine_dir, characters):
        super().__init__(executable)
        self.wine_dir = os.path.abspath(wine_dir)
        self.script = os.path.join(TOOLS, "wine_env.sh")
        # Wine takes a character from the keys of its own keyboard layout or from an
        # input method; Xlib's local input method commits each Chinese character the
        # tests type through a compose sequence of one key, as a Pinyin one would.
        self._folder = tempfile.mkdtemp(prefix="quorlin-wine-e2e-")
        self.compose_file = os.path.join(self._folder, "Compose")
        with open(self.compose_file, "w", encoding="utf-8") as compose:
            for character in dict.fromkeys(characters):
                compose.write('<U%04X> : "%s"\n' % (ord(character), character))
        self._owned = False

    def _wine_env(self, *args, timeout=300):
        subprocess.run([self.script, self.wine_dir, *args], check=True, timeout=timeout,
                       stdout=subprocess.DEVNULL)

    def _session_display(self):
        """The display of the prefix's Xvfb, if one is running."""
        try:
            with open(os.path.join(self.wine_dir, "xvfb.pid")) as pid_file:
                pid = int(pid_file.read())
            with open(os.path.join(self.wine_dir, "xvfb.display")) as display_file:
                number = display_file.read().strip()
            os.kill(pid, 0)
        except (OSError, ValueError):
            return None
        return ":" + number if number else None

    def open_display(self):
        # A session already started (by the test command) is its starter's to end;
        # a server of the prefix left without one has its desktop elsewhere.
        self._owned = self._session_display() is None
        if self._owned:
            self._wine_env("stop")
        self._wine_env("start")
        return Display(name=self._session_display())

    def close_display(self, display):
        display.close()
        if self._owned:
            self._wine_env("stop", timeout=60)
        shutil.rmtree(self._folder, True)

    def start(self, display, executable):
        env = dict(display.env, QUORLIN_WINE_LANG=self.language,
                   XCOMPOSEFILE=self.compose_file)
        return Program(display, self.script, args=(self.wine_dir, "run", executable), env=env)

    def renamed_file(self, stem):
        return stem + ".exe"

    def system_menu_point(self, width, height):
        # The caption, which Wine draws itself on a window no manager frames; a
        # dialog's background has no menu on Windows.
        return width // 2, 10

    def await_help_engine(self, display, session):
        # Wine's help engine, winhlp32, shows a window of its own: with a file that
        # is no help file, the error it met reading it.
        window = wait_for("a window of winhlp32",
                          lambda: (display.windows_of_class("^winhlp32\\.exe$") or [None])[0],
                          seconds=20)
        display.focus(window)
        display.key("Return")
        wait_for("winhlp32 to close", lambda: not display.windows_of_class("^winhlp32\\.exe$"))
        # It is a process of its own, which the program's end does not end: left
        # behind, it holds the prefix busy for the next program.
        try:
            wait_for("winhlp32 to end", lambda: subprocess.run(
                ["pgrep", "-f", "winhlp32"], stdout=subprocess.DEVNULL).returncode != 0,
                seconds=10)
        except Timeout:
            subprocess.run(["pkill", "-f", "winhlp32"])


# What the tests may know of the page, read in one go: the program's windows as
# they are drawn, whether it has ended, and where the page's area is on the screen.
PAGE_STATE = """(function() {
    // Before the page's file has come in, the browser shows an empty document.
    if (!document.documentElement || location.protocol != 'file:') return null;
    var windows = [];
    var all = document.querySelectorAll('div.qd-window');
    for (var at = 0; at < all.length; ++at) {
        var win = all[at];
        var caption = win.querySelector('.qd-title');
        var style = getComputedStyle(win);
        if (!caption || style.display == 'none' || style.visibility == 'hidden') continue;
        var r = win.getBoundingClientRect();
        var c = win.querySelector('.qd-client').getBoundingClientRect();
        windows.push({id: caption.id, title: caption.textContent,
                      rect: [r.left, r.top, r.width, r.height],
                      client: [c.left - r.left, c.top - r.top, c.width, c.height],
                      focused: document.hasFocus() && win.contains(document.activeElement)});
    }
    // Firefox says where the page is on the screen; elsewhere the browser's frame is
    // as wide on every side as it is on the left but for the top, where its bars are.
    var border = (window.outerWidth - window.innerWidth) / 2;
    var origin = typeof window.mozInnerScreenX == 'number'
        ? [window.mozInnerScreenX, window.mozInnerScreenY]
        : [window.screenX + border,
           window.screenY + window.outerHeight - window.innerHeight - border];
    var page = document.documentElement;
    return {ended: document.querySelector('p#ended') !== null, windows: windows,
            origin: origin, viewport: [page.clientWidth, page.clientHeight]};
})()"""


class PageDisplay:
    """The X display as the tests see it when the program is a page: its windows
    are the page's, drawn inside the browser's one X window, and named by their
    captions; keys, typing, the mouse and the clipboard are the display's own,
    the keys going to the browser's window."""

    def __init__(self, display):
        self.display = display
        self.page = None

    def __getattr__(self, name):
        return getattr(self.display, name)

    def state(self):
        if self.page is None or not self.page.browser.alive():
            return None
        try:
            return self.page.browser.evaluate(PAGE_STATE)
        except BrowserGone:
            return None

    def _windows(self):
        state = self.state()
        return state["windows"] if state else []

    def _window(self, window):
        for found in self._windows():
            if found["id"] == window:
                return found
        raise AssertionError("the page has no window " + window)

    def windows(self, title):
        return [found["id"] for found in self._windows() if re.search(title, found["title"])]

    def window(self, title, seconds=10.0):
        return wait_for("a window named " + title,
                        lambda: (self.windows("^%s$" % title) or [None])[0], seconds)

    def window_geometry(self, window):
        return tuple(round(value) for value in self._window(window)["rect"])

    def client_area(self, window):
        """Where in the window, below the title bar the page draws, the
        program's controls are."""
        return tuple(round(value) for value in self._window(window)["client"])

    def screen_size(self):
        # The page is the desktop its windows sit on, and they are placed on what
        # the browser shows of it.
        state = self.state()
        return tuple(state["viewport"])

    def focus(self, window):
        # Inside the page the program alone moves the focus; a person's part is to
        # have the browser's window in front.
        self.page.focus()

    def focused_window(self):
        for found in self._windows():
            if found["focused"]:
                return found["id"]
        return ""

    def click(self, window, x, y, button=1):
        state = self.state()
        for found in state["windows"]:
            if found["id"] == window:
                left, top = found["rect"][:2]
                break
        else:
            raise AssertionError("the page has no window " + window)
        self.display.run("xdotool", "mousemove",
                         str(round(state["origin"][0] + left + x)),
                         str(round(state["origin"][1] + top + y)), "click", str(button))


# What the page reports at error level, recorded by the page itself (page_errors.js).
ERROR_RECORDER = (Path(__file__).resolve().parents[1] / "web" / "page_errors.js").read_text()


def page_script(source):
    """An expression that runs the source as the page's own script."""
    return ("(function() { var s = document.createElement('script'); s.textContent = %s; "
            "document.head.appendChild(s); s.remove(); return true; })()" % json.dumps(source))


class PageRun:
    """One opening of the page in a browser of its own, standing for one run of
    the program: it has ended when the page says so."""

    def __init__(self, display, browser, page):
        self.display = display
        self.browser = BROWSERS[browser](display.env, file_url(page), display.display.screen_size())
        try:
            self._x_window = wait_for("the browser's window", self._find_x_window, seconds=30)
            display.page = self
            self.focus()
            wait_for("the page's main dialog", self._dialog_up, seconds=60, interval=0.2)
            self.browser.evaluate(page_script(ERROR_RECORDER))
        except BaseException:
            self.close()
            raise

    def _find_x_window(self):
        found = self.display.display.run("xdotool", "search", "--onlyvisible", "--pid",
                                         str(self.browser.process.pid), check=False).split()
        named = [window for window in found if self.display.display.run(
            "xdotool", "getwindowname", window, check=False).strip()]
        return named[0] if named else None

    def _dialog_up(self):
        state = self.display.state()
        return state is not None and not state["ended"] and state["windows"]

    def focus(self):
        self.display.display.focus(self._x_window)

    def exit_status(self, seconds=10.0):
        def ended():
            if not self.browser.alive():
                raise AssertionError("the browser went away" + self.browser.said())
            state = self.display.state()
            return state is not None and state["ended"]
        try:
            wait_for("the page to say the program has ended", ended, seconds=seconds)
        except Timeout:
            raise Timeout("the program did not end")
        # The end of a program is a normal end: the page reports nothing at error level.
        assert self.errors() == [], "the page reported errors at its end: %s" % self.errors()
        # A page has no exit status to give; ending is all it can do, and it ends
        # only as a program that returns 0 does.
        return 0

    def errors(self):
        """What the page has reported at error level so far, once everything reported
        before this call has been heard."""
        self.browser.evaluate("delete document.documentElement.dataset.quorlinSentinel")
        self.browser.evaluate(page_script("Promise.reject('quorlin-sentinel');"))
        wait_for("the page to hear its own rejection", lambda: self.browser.evaluate(
            "document.documentElement.dataset.quorlinSentinel == '1'"), seconds=10)
        return json.loads(self.browser.evaluate(
            "document.documentElement.dataset.quorlinErrors || '[]'"))

    def running(self):
        state = self.display.state()
        return state is not None and not state["ended"]

    def close(self):
        if self.display.page is self:
            self.display.page = None
        self.browser.close()


class Web(Linux):
    """out/web/quorlin.html opened from its file in Chromium or Firefox ESR, each
    time in a new profile, on an Xvfb of the tests' own."""

    name = "web"
    # The page shows a refusal as a flash of the field, not as the X bell.
    bell_watch = None

    def __init__(self, executable, browser):
        super().__init__(executable)
        self.browser = browser
        self.name = "web (%s)" % browser

    def open_display(self):
        return PageDisplay(Display())

    def close_display(self, display):
        display.display.close()

    def start(self, display, executable):
        return PageRun(display, self.browser, executable)

    def system_menu_point(self, width, height):
        # The page's own title bar, which the page draws as part of the window; the
        # dialog's background has no menu there.
        return width // 2, 12

    def client_area(self, display, window):
        return display.client_area(window)

    def renamed_file(self, stem):
        return stem + ".html"

    def await_help_engine(self, display, session):
        # A page never sees the files beside it, the help file among them.
        session.message_box()
        text = session.message_text()
        assert "找不到帮助文件" in text, text
        assert os.path.basename(self.help_file(session.executable)) in text, text
        session.dismiss(session.name, "Return")

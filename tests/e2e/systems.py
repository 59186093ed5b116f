"""The two systems Quorlin runs on, as the end-to-end tests meet them: how the
program starts, which keys do what a person does there, and what the system
itself puts on the screen. The tests are written once; what differs between
Linux and Windows (under Wine) is said here and nowhere else."""

import os
import shutil
import subprocess
import tempfile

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

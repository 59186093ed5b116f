"""A real X display for the end-to-end tests, and the hands of the person
using it: keys and mouse through xdotool, the clipboard through xclip.

Every wait has a deadline and every process started here is killed on the
way out, whatever happens in the test."""

import os
import signal
import subprocess
import tempfile
import time


class Timeout(AssertionError):
    pass


def wait_for(what, predicate, seconds=10.0, interval=0.05):
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout("timed out waiting for " + what)
        time.sleep(interval)


class Display:
    """Xvfb on a display number it picks itself, or the display named, whose
    server is someone else's to end."""

    def __init__(self, name=None):
        self._server = None
        self._auth = None
        if name is None:
            self._start_server()
        else:
            self.name = name
        self.env = dict(os.environ)
        self.env["DISPLAY"] = self.name
        for key in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"):
            self.env.pop(key, None)
        self.env["LC_ALL"] = "C.UTF-8"

    def _start_server(self):
        read_end, write_end = os.pipe()
        self._auth = tempfile.NamedTemporaryFile(prefix="quorlin-xauth-", delete=False)
        self._auth.close()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        with os.fdopen(read_end, "rb") as pipe:
            os.set_blocking(pipe.fileno(), False)
            while not number.endswith(b"\n"):
                if time.monotonic() > deadline or self._server.poll() is not None:
                    self.close()
                    raise RuntimeError("Xvfb did not start")
                chunk = pipe.read()
                if chunk:
                    number += chunk
                else:
                    time.sleep(0.02)
        self.name = ":" + number.decode().strip()

    def close(self):
        if self._server is not None:
            _kill(self._server)
        if self._auth is not None:
            try:
                os.unlink(self._auth.name)
            except OSError:
                pass

    def run(self, *args, check=True, timeout=10, input=None):
        result = subprocess.run(list(args), env=self.env, capture_output=True,
                                timeout=timeout, input=input)
        if check and result.returncode != 0:
            raise AssertionError("%s failed: %s" % (args, result.stderr.decode(errors="replace")))
        return result.stdout.decode(errors="replace")

    def bind_characters(self, text, first_keycode=200):
        """Gives each character its own key before any program starts. xdotool
        would otherwise remap a spare key while typing, and a program that has
        not yet taken in the new map reads the first character as the old key."""
        for offset, character in enumerate(dict.fromkeys(text)):
            self.run("xmodmap", "-e", "keycode %d = U%04X" % (first_keycode + offset,
                                                             ord(character)))

    # The person's hands.
    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", "--delay", "30", *keys)

    def type(self, text, delay_ms=30):
        self.run("xdotool", "type", "--clearmodifiers", "--delay", str(delay_ms), text,
                 timeout=10 + len(text) * delay_ms / 1000)

    def click(self, window, x, y, button=1):
        self.run("xdotool", "mousemove", "--window", window, str(x), str(y),
                 "click", str(button))

    def windows(self, title):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", title, check=False)
        return out.split()

    def windows_of_class(self, pattern):
        out = self.run("xdotool", "search", "--onlyvisible", "--class", pattern, check=False)
        return out.split()

    def screen_size(self):
        width, height = self.run("xdotool", "getdisplaygeometry").split()
        return int(width), int(height)

    def window(self, title, seconds=10.0):
        return wait_for("a window named " + title,
                        lambda: (self.windows("^%s$" % title) or [None])[0], seconds)

    def focus(self, window):
        self.run("xdotool", "windowfocus", "--sync", window, check=False)

    def focused_window(self):
        return self.run("xdotool", "getwindowfocus", check=False).strip()

    def window_geometry(self, window):
        """Where the window's own area is on the screen. (xdotool counts the
        frame twice under a reparenting window manager; xwininfo does not.)"""
        values = {}
        for line in self.run("xwininfo", "-id", window).splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def clipboard(self):
        return self.run("xclip", "-o", "-selection", "clipboard", check=False)

    def clear_clipboard(self):
        self.set_clipboard("")

    def set_clipboard(self, text, selection="clipboard"):
        # xclip stays behind to serve the selection until someone else takes
        # it, so it must not hold our pipes.
        subprocess.run(["xclip", "-i", "-selection", selection], env=self.env,
                       input=text.encode(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=10)


class Program:
    """One run of the program under test, killed if the test leaves it running."""

    def __init__(self, display, executable, args=(), env=None):
        self.process = subprocess.Popen([executable, *args],
                                        env=display.env if env is None else env,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        start_new_session=True)

    def exit_status(self, seconds=10.0):
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise Timeout("the program did not end")

    def running(self):
        return self.process.poll() is None

    def close(self):
        _kill(self.process)


def _kill(process):
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait(timeout=5)
    for stream in (process.stdout, process.stderr):
        if stream:
            stream.close()

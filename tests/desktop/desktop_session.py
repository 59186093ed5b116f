"""A private desktop session for one test run: an X server (Xvfb), a D-Bus
session bus and the accessibility bus that screen readers use (AT-SPI).

Nothing is shared with the machine's own session: the display number is
the one Xvfb picks, the buses and the runtime folder are private, and every
process started here is ended on close, with all that it started."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Timeout, wait_for as _wait_for  # noqa: E402,F401


def wait_for(what, predicate, seconds=20.0, interval=0.05):
    # A whole session starts slower than one window: a longer default wait.
    return _wait_for(what, predicate, seconds, interval)


def kill_group(process):
    """Ends a process started with start_new_session=True and its group."""
    if process is None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            break
        try:
            process.wait(timeout=5)
            break
        except subprocess.TimeoutExpired:
            continue
    for stream in (process.stdin, process.stdout, process.stderr):
        if stream:
            stream.close()


def _read_line(process, stream, what, seconds=15.0):
    """One line from a child's pipe, or Timeout; the line is how it says it is ready."""
    os.set_blocking(stream.fileno(), False)
    data = b""
    deadline = time.monotonic() + seconds
    while not data.endswith(b"\n"):
        if time.monotonic() > deadline or process.poll() is not None:
            raise Timeout(what + " did not start")
        chunk = stream.read()
        if chunk:
            data += chunk
        else:
            time.sleep(0.02)
    return data.decode().strip()


class Session:
    def __init__(self):
        self._processes = []
        self.runtime = tempfile.mkdtemp(prefix="quorlin-session-")
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _spawn(self, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self._processes.append(process)
        return process

    def _start(self):
        read_end, write_end = os.pipe()
        try:
            xvfb = self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                "1280x800x24", "-nolisten", "tcp", "-noreset"],
                               pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        finally:
            os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            display = ":" + _read_line(xvfb, pipe, "Xvfb")

        os.chmod(self.runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.runtime,
            "XDG_RUNTIME_DIR": self.runtime,
            "DISPLAY": display,
            "LANG": "C.UTF-8",
        }
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(bus, bus.stdout, "the session bus")
        # The launcher starts the accessibility bus and its registry, in its
        # own process group, so they end with it.
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start(self, args, cwd, extra_env=None):
        """Starts a program in the session; it is ended on close if still running.
        Its output goes to a file, read by output(), so it can never block on a pipe."""
        env = dict(self.env, **(extra_env or {}))
        self._log = open(os.path.join(self.runtime, "program.log"), "wb")
        try:
            return self._spawn(args, cwd=cwd, env=env, stdout=self._log,
                               stderr=subprocess.STDOUT)
        finally:
            self._log.close()

    def output(self):
        try:
            with open(os.path.join(self.runtime, "program.log"), "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    def close(self):
        for process in reversed(self._processes):
            kill_group(process)
        self._processes.clear()
        shutil.rmtree(self.runtime, ignore_errors=True)

"""Chromium's DevTools protocol over --remote-debugging-pipe, as the page's runner
(tests/web/run_page.py), its end-to-end cases (tests/e2e/browser_control.py) and its
benchmark (bench/web_startup.py) speak it: JSON messages, each ended by a NUL, on the
browser's descriptors 3 (what it reads) and 4 (what it writes)."""

import fcntl
import json
import os
import select
import time

# What a browser that a test or the benchmark starts does for itself must not reach
# the network, nor compete with the page for the cores.
QUIET_FLAGS = [
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--no-default-browser-check', '--disable-default-apps',
    '--disable-extensions', '--metrics-recording-only', '--disable-domain-reliability',
    '--disable-client-side-phishing-detection',
    # The sign-in's list of Google accounts, the on-device model manifest's install and
    # the updaters of parts that have no switch of their own still look up Google's
    # hosts; a page opened from a file needs no host name at all.
    '--host-resolver-rules=MAP * ~NOTFOUND',
]


class PipeClosed(Exception):
    """The browser's end of the pipe is gone: the browser has ended."""


class PipeTimeout(Exception):
    """No whole message came before the deadline."""


def pipe_ends():
    """Two pipes: (browser_reads, browser_writes, we_write, we_read). Every end is
    close-on-exec and above 10, so that none is in the way while the browser's two
    are moved to 3 and 4."""
    ends = []
    for fd in (*os.pipe(), *os.pipe()):
        ends.append(fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10))
        os.close(fd)
    browser_reads, we_write, we_read, browser_writes = ends
    return browser_reads, browser_writes, we_write, we_read


def ends_on_3_and_4():
    """Two pipes whose browser ends are moved to this process's descriptors 3 (the
    browser's input) and 4 (its output), for a child started with pass_fds=(3, 4),
    which keeps a descriptor's number; close 3 and 4 once it has started. Answers
    our ends, (we_write, we_read)."""
    browser_reads, browser_writes, we_write, we_read = pipe_ends()
    os.dup2(browser_reads, 3, inheritable=False)
    os.dup2(browser_writes, 4, inheritable=False)
    os.close(browser_reads)
    os.close(browser_writes)
    return we_write, we_read


class Pipe:
    def __init__(self, to_browser, from_browser):
        self.to_browser, self.from_browser = to_browser, from_browser
        self.pending, self.last_id = b'', 0

    def send(self, method, session=None, **params):
        """Sends a command; answers its id. PipeClosed when the browser has gone."""
        self.last_id += 1
        message = {'id': self.last_id, 'method': method, 'params': params}
        if session:
            message['sessionId'] = session
        data = json.dumps(message).encode() + b'\0'
        try:
            while data:
                data = data[os.write(self.to_browser, data):]
        except OSError as error:
            raise PipeClosed() from error
        return self.last_id

    def receive(self, deadline):
        """The next message, an answer or an event, by time.monotonic()'s deadline."""
        while b'\0' not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise PipeTimeout()
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                raise PipeClosed()
            self.pending += chunk
        message, _, self.pending = self.pending.partition(b'\0')
        return json.loads(message)

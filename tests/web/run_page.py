#!/usr/bin/env python3
"""Runs one Emscripten-built test page in headless Chromium as if it were a program.

usage: run_page.py [--forbid-requests] [--timeout SECONDS] PAGE.html [ARGS...]

It stands in for the browser build's CROSSCOMPILING_EMULATOR, so that
gtest_discover_tests and ctest can run a page as they run a test program:
`run_page.py page.html --gtest_list_tests`, `run_page.py page.html
--gtest_filter=Suite.Name`.

What the page's shell has to do (tests/web/runner_check/shell.html does it):
- Take its arguments from the URL's fragment: '#' and a percent-encoded JSON
  array of strings, '[]' when there are none, so
  Module.arguments = JSON.parse(decodeURIComponent(location.hash.slice(1))).
- Print with console.log (the program's stdout) and console.error (its stderr).
  console.log, info and debug come out on the runner's stdout; error, warn and
  assert on its stderr; the arguments of one call joined by spaces, one line.
- When the program ends, console.log exactly one line
  'quorlin-page-exit:STATUS' (Module.onExit; build with -sEXIT_RUNTIME=1). The
  runner prints nothing for it and exits with STATUS.
An uncaught exception, a browser that goes away, or --timeout (a safety net
for a page that never exits, 120 s unless given) ends the run with status 1.
With --forbid-requests any request but the page's own file, a data: or a
blob: URL fails the run, naming the URL.

A page may ask for a command of the DevTools protocol on itself, for what only the
browser can do (touches, emulated media): window.qdtDevTools(JSON of {id, method,
params}); the runner answers with window.qdtAnswer(id, result or {error}).
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.parse
from pathlib import Path

# The shared module is imported from the source tree, which stays clean of bytecode.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'tools'))
import devtools_pipe  # noqa: E402

EXIT_LINE = re.compile(r'quorlin-page-exit:(-?\d+)')
TO_STDERR = ('error', 'warning', 'assert')

# Nothing that the browser does for itself may reach the network: the pages are
# tested offline, and --forbid-requests would not see these requests anyway.
QUIET_FLAGS = [*devtools_pipe.QUIET_FLAGS, '--disable-features=NetworkTimeServiceQuerying']


# A WebSocket's or a WebTransport's connection is no request that the Network
# domain sends word of.
REQUEST_URL = {
    'Network.requestWillBeSent': lambda params: params['request']['url'],
    'Network.webSocketCreated': lambda params: params['url'],
    'Network.webTransportCreated': lambda params: params['url'],
}


class Finished(Exception):
    def __init__(self, status, message=None):
        super().__init__(message)
        self.status, self.message = status, message


def chromium():
    # Debian's /usr/bin/chromium is a wrapper script that loads extensions and hands
    # the browser Google's API keys; the binary behind it wants neither.
    binary = os.environ.get('CHROMIUM')
    if binary:
        return binary
    if os.access('/usr/lib/chromium/chromium', os.X_OK):
        return '/usr/lib/chromium/chromium'
    return shutil.which('chromium') or 'chromium'


def headless_flag(binary):
    # The old headless mode is a different browser and left Chromium's binary in
    # 132; the full browser's headless mode became --headless=new in 112.
    try:
        version = subprocess.run([binary, '--version'], capture_output=True, text=True,
                                 timeout=60).stdout
    except (OSError, subprocess.SubprocessError):
        version = ''
    major = re.search(r'(\d+)\.\d+\.\d+', version)
    return '--headless=new' if major and int(major.group(1)) >= 112 else '--headless'


class DevTools:
    """The DevTools pipe, its failures as the run's own ends."""

    def __init__(self, to_browser, from_browser, deadline, on_event):
        self.pipe = devtools_pipe.Pipe(to_browser, from_browser)
        self.deadline, self.on_event = deadline, on_event
        # The page's own commands under way: our id -> (the page's session, its id).
        self.asked = {}

    def ask_for_page(self, session, payload):
        request = json.loads(payload)
        sent = self.send(request['method'], session, **request.get('params', {}))
        self.asked[sent] = (session, request['id'])

    def answer_page(self, message):
        session, request = self.asked.pop(message['id'])
        result = {'error': message['error']} if 'error' in message else message.get('result', {})
        self.send('Runtime.evaluate', session,
                  expression=f'window.qdtAnswer({json.dumps(request)}, {json.dumps(result)})')

    def send(self, method, session=None, **params):
        try:
            return self.pipe.send(method, session, **params)
        except devtools_pipe.PipeClosed:
            raise Finished(1, 'run_page: Chromium went away before the page exited')

    def call(self, method, session=None, **params):
        wanted = self.send(method, session, **params)
        while True:
            message = self.receive()
            if message.get('id') == wanted:
                if 'error' in message:
                    raise Finished(1, f'run_page: {method} failed: {message["error"]}')
                return message.get('result', {})
            if 'method' in message:
                self.on_event(self, message)

    def run(self):
        while True:
            message = self.receive()
            if 'method' in message:
                self.on_event(self, message)
            elif message.get('id') in self.asked:
                self.answer_page(message)

    def receive(self):
        try:
            return self.pipe.receive(self.deadline)
        except devtools_pipe.PipeTimeout:
            raise Finished(1, 'run_page: the page had not exited when --timeout ran out')
        except devtools_pipe.PipeClosed:
            raise Finished(1, 'run_page: Chromium went away before the page exited')


def text_of(value):
    if value.get('type') == 'string':
        return value['value']
    if 'value' in value:
        return json.dumps(value['value'], ensure_ascii=False)
    return value.get('unserializableValue') or value.get('description') or value.get('type', '')


def write(stream, text):
    # Straight to the bytes: a JavaScript string may hold a lone surrogate, which
    # the text layer would refuse to encode.
    stream.buffer.write(text.encode('utf-8', 'replace') + b'\n')
    stream.flush()


def event_handler(page_url, forbid_requests):
    # Chromium keeps the page's URL as the runner wrote it, every escape included.
    def is_page(url):
        return url.partition('#')[0] == page_url.partition('#')[0]

    def check_request(url):
        if url.partition(':')[0].lower() not in ('data', 'blob') and not is_page(url):
            raise Finished(1, f'run_page: the page made a request to {url}')

    def on_event(devtools, message):
        method, params = message['method'], message.get('params', {})
        if method == 'Runtime.consoleAPICalled':
            text = ' '.join(text_of(value) for value in params.get('args', []))
            exit_line = EXIT_LINE.fullmatch(text) if params['type'] == 'log' else None
            if exit_line:
                status = int(exit_line.group(1))
                raise Finished(status if 0 <= status <= 255 else 1)
            write(sys.stderr if params['type'] in TO_STDERR else sys.stdout, text)
        elif method == 'Runtime.exceptionThrown':
            details = params['exceptionDetails']
            thrown = details.get('exception')
            what = (thrown.get('description') or text_of(thrown)) if thrown else ''
            raise Finished(1, f'run_page: {details.get("text", "Uncaught")} {what}'.rstrip())
        elif method in REQUEST_URL and forbid_requests:
            check_request(REQUEST_URL[method](params))
        elif method == 'Target.attachedToTarget':
            # The page, and each worker it starts, waits until its session is
            # listening, so that not even its first request goes unseen. The
            # browser's own pages (headless has an omnibox popup) are let go.
            session = params['sessionId']
            ours = 'sessionId' in message or is_page(params['targetInfo']['url'])
            if ours:
                watch(devtools, session, forbid_requests)
            devtools.send('Runtime.runIfWaitingForDebugger', session)
            if not ours:
                devtools.send('Target.detachFromTarget', sessionId=session)
        elif method == 'Runtime.bindingCalled' and params.get('name') == 'qdtDevTools':
            devtools.ask_for_page(message.get('sessionId'), params['payload'])
        elif method == 'Inspector.targetCrashed':
            raise Finished(1, 'run_page: the page crashed')

    return on_event


def watch(devtools, session, forbid_requests):
    devtools.send('Runtime.enable', session)
    devtools.send('Runtime.addBinding', session, name='qdtDevTools')
    if forbid_requests:
        devtools.send('Network.enable', session)
    devtools.send('Inspector.enable', session)
    devtools.send('Target.setAutoAttach', session, autoAttach=True,
                  waitForDebuggerOnStart=True, flatten=True)


def stopped(signal_number, frame):
    # timeout(1) and kill(1) end a run with SIGTERM: the browser and the profile
    # still have to go.
    raise Finished(1, 'run_page: stopped by SIGTERM')


def stop(browser):
    if browser and browser.poll() is None:
        try:
            os.killpg(browser.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    if browser:
        browser.wait()


def sweep(folder):
    # ctest's TIMEOUT and gtest_discover_tests' DISCOVERY_TIMEOUT end a run with
    # SIGKILL, which leaves its scratch folder (the browser itself goes when its
    # pipe closes): a later run takes away those of runners no longer alive.
    for old in Path(folder).glob('run_page-*-*'):
        runner = old.name.split('-')[1]
        if runner.isdigit():
            try:
                os.kill(int(runner), 0)
            except ProcessLookupError:
                remove(old)
            except PermissionError:
                pass


def remove(scratch):
    # The profile's lock socket is in a folder of its own in TMPDIR, which only
    # a browser that shuts down by itself takes away. (TMPDIR cannot simply be
    # the scratch folder: a socket's path has room for 107 bytes.)
    socket = Path(scratch, 'profile', 'SingletonSocket')
    if socket.is_symlink() and socket.readlink().parent.name.startswith('org.chromium.Chromium.'):
        shutil.rmtree(socket.readlink().parent, ignore_errors=True)
    # The crash reporter's handler has left the process group, and lets go of its
    # database in the scratch folder a moment after the browser has gone.
    for _ in range(50):
        shutil.rmtree(scratch, ignore_errors=True)
        if not os.path.exists(scratch):
            return
        time.sleep(0.1)


def main(argv):
    forbid_requests, timeout = False, 120.0
    while argv and argv[0] in ('--forbid-requests', '--timeout'):
        if argv[0] == '--forbid-requests':
            forbid_requests, argv = True, argv[1:]
        elif len(argv) > 1:
            timeout, argv = float(argv[1]), argv[2:]
        else:
            break
    if not argv or argv[0].startswith('--'):
        print(__doc__.split('\n\n')[1], file=sys.stderr)
        return 2
    page = Path(argv[0]).resolve()
    if not page.is_file():
        print(f'run_page: no page at {page}', file=sys.stderr)
        return 1
    url = page.as_uri() + '#' + urllib.parse.quote(json.dumps(argv[1:], ensure_ascii=False), safe='')

    deadline = time.monotonic() + timeout
    binary = chromium()
    sweep(tempfile.gettempdir())
    scratch = tempfile.mkdtemp(prefix=f'run_page-{os.getpid()}-')
    # The crash reporter's database and dconf's cache would otherwise stay behind
    # in ~/.config and ~/.cache.
    environment = dict(os.environ, XDG_CONFIG_HOME=scratch, XDG_CACHE_HOME=scratch)
    browser = None
    we_write, we_read = devtools_pipe.ends_on_3_and_4()
    # Opened only now that the pipe's ends hold 3 and 4, which it would otherwise take.
    log = tempfile.TemporaryFile()
    signal.signal(signal.SIGTERM, stopped)
    try:
        command = [binary, headless_flag(binary), f'--user-data-dir={scratch}/profile',
                   '--remote-debugging-pipe', *QUIET_FLAGS]
        if os.geteuid() == 0:
            # Chromium will not start its sandbox as root; a user's machine never needs this.
            command.append('--no-sandbox')
        try:
            browser = subprocess.Popen(command + ['about:blank'], stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=log, pass_fds=(3, 4),
                                       env=environment, start_new_session=True)
        except OSError as error:
            raise Finished(1, f'run_page: cannot start {binary}: {error}')
        finally:
            os.close(3)
            os.close(4)
        devtools = DevTools(we_write, we_read, deadline, event_handler(url, forbid_requests))
        devtools.call('Target.setAutoAttach', autoAttach=True, waitForDebuggerOnStart=True,
                      flatten=True)
        devtools.call('Target.createTarget', url=url)
        devtools.run()
    except Finished as end:
        if end.message:
            write(sys.stderr, end.message)
        if browser and browser.poll() is not None:
            log.seek(0)
            said = log.read().decode('utf-8', 'replace').splitlines()[-20:]
            write(sys.stderr, f'Chromium ended with status {browser.returncode}'
                  + ''.join('\n  ' + line for line in said))
        return end.status
    finally:
        # A second SIGTERM would cut the cleaning short.
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        stop(browser)
        remove(scratch)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

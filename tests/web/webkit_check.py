#!/usr/bin/env python3
"""The program's page in WebKitGTK, driven through WebKitWebDriver and MiniBrowser.

usage: webkit_check.py [--page PATH] [--screenshot PATH] [unittest arguments]

WebKitGTK has no headless mode, so the browser draws on an Xvfb of the check's
own; the driver and the browser get a home and XDG folders of their own too.
"""

import argparse
import base64
import contextlib
import ctypes
import http.server
import json
import os
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.error
import urllib.request
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
# Element Clear empties a field without the input event that the program
# listens to, so the program would go on with the old text: fields are
# emptied by keys as a person does it. WebKit's driver sends the Null key as a
# key of its own instead of letting go of Control, which stays down to the end
# of the call: Control+A goes in a call of its own.
CONTROL_A, BACKSPACE = '\ue009a', '\ue003'
args = argparse.Namespace()


def die_with_parent():
    """A check that is killed, or whose output pipe closes, leaves no X server
    or driver behind: the kernel ends them with it (PR_SET_PDEATHSIG)."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)


def wait_for(probe, what, limit=30):
    """Polls probe until it returns something true; the limit is a safety net."""
    end = time.monotonic() + limit
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f'waited in vain for {what}')
        time.sleep(0.1)


def png_pixels(data):
    """Rows of (r, g, b): the standard library reads no PNG, the driver sends 8-bit RGB(A)."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat = 8, b''
    while pos < len(data):
        size, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        pos += 12 + size
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6), (depth, colour)
        elif kind == b'IDAT':
            idat += body
    bpp = 3 if colour == 2 else 4
    raw, stride, prev, rows = zlib.decompress(idat), width * bpp, bytearray(width * bpp), []
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride if kind else 0):
            a, b = line[i - bpp] if i >= bpp else 0, prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            p = a + b - c
            guess = (a, b, (a + b) // 2, a if abs(p - a) <= min(abs(p - b), abs(p - c))
                     else b if abs(p - b) <= abs(p - c) else c)[kind - 1]
            line[i] = (line[i] + guess) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, bpp)])
        prev = line
    return rows


class Proxy(http.server.BaseHTTPRequestHandler):
    """The browser's only way out: it answers every request with an empty page.

    With no network here a request would fail, and WebKit's Resource Timing
    lists no failed load; answered, the page's requests show up there."""
    seen = []

    def do_GET(self):
        Proxy.seen.append(f'{self.command} {self.path}')
        self.send_response(200 if self.command != 'CONNECT' else 403)
        self.send_header('Content-Length', '0')
        self.end_headers()

    do_POST = do_HEAD = do_CONNECT = do_GET

    def log_message(self, *_):
        """Each request is told once, at the end, not on the test's output as it comes."""


class WebKitPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix='webkit_check.'))
        cls.addClassCleanup(shutil.rmtree, cls.scratch)
        cls.page = Path(args.page).resolve()
        # A folder with a space and Chinese characters only reaches the page as
        # percent-encoded UTF-8, which the page has to decode for its box's title.
        copy_folder = cls.scratch / '路径 测试'
        copy_folder.mkdir()
        cls.copy = copy_folder / f'{cls.page.stem} 副本.html'
        shutil.copy(cls.page, cls.copy)
        home = cls.scratch / 'home'
        env = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / 'config'),
                   XDG_DATA_HOME=str(home / 'data'), XDG_CACHE_HOME=str(home / 'cache'),
                   NO_AT_BRIDGE='1')
        read_end, write_end = os.pipe()
        cls.xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write_end), '-screen', '0',
                                     '1280x800x24', '-nolisten', 'tcp'], pass_fds=[write_end],
                                    preexec_fn=die_with_parent, stderr=subprocess.DEVNULL)
        cls.addClassCleanup(lambda: (cls.xvfb.terminate(), cls.xvfb.wait()))
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            env['DISPLAY'] = ':' + displayfd.readline().strip()
        with socket.socket() as probe:
            probe.bind(('127.0.0.1', 0))
            port = probe.getsockname()[1]
        cls.base = f'http://127.0.0.1:{port}'
        # A group of its own, so that a browser the driver leaves behind goes with it.
        cls.driver = subprocess.Popen(['WebKitWebDriver', f'--port={port}'], env=env,
                                      start_new_session=True, preexec_fn=die_with_parent,
                                      stdout=subprocess.DEVNULL)
        cls.addClassCleanup(lambda: (os.killpg(cls.driver.pid, signal.SIGTERM), cls.driver.wait()))
        cls.proxy = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Proxy)
        threading.Thread(target=cls.proxy.serve_forever, daemon=True).start()
        cls.addClassCleanup(cls.proxy.shutdown)
        cls.proxy_option = f'--proxy=http://127.0.0.1:{cls.proxy.server_address[1]}'
        wait_for(lambda: cls.call('GET', '/status', check=False), 'the driver')

    @classmethod
    def tearDownClass(cls):
        if Proxy.seen:
            print('through the proxy:', *Proxy.seen, sep='\n  ', file=sys.stderr)

    @classmethod
    def call(cls, method, path, body=None, check=True):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(cls.base + path, data, method=method,
                                         headers={'Content-Type': 'application/json'})
        try:
            with urllib.request.urlopen(request, timeout=60) as reply:
                return json.load(reply)['value']
        except urllib.error.HTTPError as error:
            if check:
                raise AssertionError(f'{method} {path}: {json.load(error)["value"]}')
        except OSError:
            if check:
                raise
        return None

    def do(self, method, path, body=None):
        return self.call(method, self.session + path, body)

    def script(self, code):
        return self.do('POST', '/execute/sync', {'script': code, 'args': []})

    @contextlib.contextmanager
    def opened(self, page):
        """A browser of its own on the page, once its dialog is up."""
        capabilities = {'webkitgtk:browserOptions': {'binary': MINIBROWSER,
                                                     'args': ['--automation', self.proxy_option]}}
        self.session = '/session/' + self.call(
            'POST', '/session', {'capabilities': {'alwaysMatch': capabilities}})['sessionId']
        try:
            self.do('POST', '/url', {'url': page.as_uri()})
            wait_for(lambda: self.script(
                "return document.querySelector('.qd-window .qd-client') && "
                "document.activeElement.textContent === '退出'"), 'the dialog with 退出 focused')
            yield
        finally:
            self.call('DELETE', self.session, check=False)

    def find(self, css, text=None):
        found = [list(e.values())[0] for e in self.do(
            'POST', '/elements', {'using': 'css selector', 'value': css})]
        if text is not None:
            found = [e for e in found if self.do('GET', f'/element/{e}/text') == text]
        self.assertTrue(found, f'no {css} {text or ""}')
        return found

    def type(self, element, text):
        """Element Send Keys: key events through GTK, as from a keyboard."""
        self.do('POST', f'/element/{element}/value', {'text': text})

    def convert(self, source_text, encoded_text):
        source, encoded = self.find('.qd-client input[type=text]')
        for field, text in ((source, source_text), (encoded, encoded_text)):
            self.type(field, CONTROL_A)
            self.type(field, BACKSPACE + text)
        self.do('POST', f'/element/{self.find(".qd-client button", "转化")[0]}/click', {})
        return tuple(self.do('GET', f'/element/{e}/property/value') for e in (source, encoded))

    def boxes(self):
        return self.script(
            "return [...document.querySelectorAll('.qd-window')].slice(1).map(w => ["
            "w.getAttribute('role'), w.querySelector('.qd-title').textContent,"
            "(w.querySelector('.qd-box-text') || {}).textContent])")

    def test_opens_with_exit_focused(self):
        for page in (self.page, self.copy):
            with self.subTest(page=page), self.opened(page):
                self.assertEqual(self.script('return document.title'), '16进制与字符串的转化')

    def test_converts_each_way(self):
        with self.opened(self.copy):
            self.assertEqual(self.convert('AB', ''), ('AB', '4142'))
            self.assertEqual(self.convert('', 'D6D0CEC4'), ('中文', 'D6D0CEC4'))

    def test_message_box_closes_on_enter(self):
        for page in (self.page, self.copy):
            with self.subTest(page=page), self.opened(page):
                self.convert('', '')
                self.assertEqual(wait_for(self.boxes, 'the box'),
                                 [['alertdialog', page.stem, '没有数据！']])
                # Keys to whatever has the focus: Element Send Keys would move it.
                enter = [{'type': kind, 'value': '\ue007'} for kind in ('keyDown', 'keyUp')]
                self.do('POST', '/actions', {'actions': [{'type': 'key', 'id': 'k', 'actions': enter}]})
                wait_for(lambda: self.boxes() == [], 'the box to close')
                # A box still over the dialog would keep its fields from the keys.
                self.assertEqual(self.convert('AB', ''), ('AB', '4142'))

    def test_screenshot_shows_dialog_and_box(self):
        with self.opened(self.page):
            self.convert('', '')
            wait_for(self.boxes, 'the box')
            rect = self.script("var r = document.querySelector('.qd-window').getBoundingClientRect();"
                               "return [r.left, r.top, r.right, r.bottom, devicePixelRatio]")
            # A snapshot right after the box came up was, one time in two, the
            # page's background alone; two frames later it is what is on screen.
            self.do('POST', '/execute/async', {'args': [], 'script':
                    'requestAnimationFrame(() => requestAnimationFrame(arguments[0]))'})
            png = base64.b64decode(self.do('GET', '/screenshot'))
        path = args.screenshot or tempfile.mkstemp(prefix='webkit_quorlin.', suffix='.png')[1]
        Path(path).write_bytes(png)
        print(f'screenshot: {path}', file=sys.stderr)
        left, top, right, bottom = (int(v * rect[4]) for v in rect[:4])
        colours = {p for row in png_pixels(png)[top:bottom] for p in row[left:right]}
        # Text, frame and title bar: a dialog that is not drawn is one flat colour.
        self.assertGreater(len(colours), 16, 'the dialog is not drawn')

    def run_as_page(self, source):
        self.script("var s = document.createElement('script'); s.textContent = arguments[0];"
                    "document.head.appendChild(s); s.remove();".replace('arguments[0]', json.dumps(source)))

    def test_the_end_reports_no_error(self):
        with self.opened(self.page):
            self.run_as_page((ROOT / 'tests/web/page_errors.js').read_text())
            escape = [{'type': kind, 'value': '\ue00c'} for kind in ('keyDown', 'keyUp')]
            self.do('POST', '/actions', {'actions': [{'type': 'key', 'id': 'k', 'actions': escape}]})
            wait_for(lambda: self.script("return document.querySelector('p#ended') !== null"),
                     'the page to say the program has ended')
            self.run_as_page("Promise.reject('quorlin-sentinel');")
            wait_for(lambda: self.script("return document.documentElement.dataset.quorlinSentinel == '1'"),
                     'the page to hear its own rejection')
            errors = json.loads(self.script("return document.documentElement.dataset.quorlinErrors || '[]'"))
        self.assertEqual(errors, [])

    def test_page_asks_only_for_data_urls(self):
        with self.opened(self.copy):
            self.convert('AB', '')
            self.convert('', '')
            wait_for(self.boxes, 'the box')
            # Resource Timing lists the loads the document itself made, the proxy
            # letting them succeed; WebKit's own, made outside any page, never
            # show up there. An https load fails at the proxy and goes unlisted.
            loads = self.script("return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertEqual([url for url in loads if not url.startswith('data:')], [])


if __name__ == '__main__':
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument('--page', default=str(ROOT / 'out/web/quorlin.html'))
    parser.add_argument('--screenshot')
    args, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)

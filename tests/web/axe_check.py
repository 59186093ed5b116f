#!/usr/bin/env python3
"""axe-core on every state of the page a user can reach, in headless Chromium, in
every way the page is seen: at full width, at 320 CSS px, at 200% zoom, in forced
colours, and as a phone (360 x 640 at scale 3, touch).

usage: axe_check.py --page quorlin.html --axe axe.min.js

The states are reached as a person reaches them, by keys the browser takes as the
user's own (the DevTools protocol's Input domain): the main dialog, the open window
menu, the About box, the box that says there is nothing to convert, the help box and
the length warning. Every violation is listed; one of impact "serious" or "critical"
fails the check.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'tools'))
sys.path.insert(0, str(ROOT / 'tests' / 'web'))
import devtools_pipe  # noqa: E402
import run_page  # noqa: E402

FAILING = ('serious', 'critical')

VIEWS = {
    'full width': {'metrics': None, 'media': [], 'touch': False},
    '320 px': {'metrics': {'width': 320, 'height': 640, 'deviceScaleFactor': 1, 'mobile': False},
               'media': [], 'touch': False},
    '200% zoom': {'metrics': {'width': 640, 'height': 400, 'deviceScaleFactor': 2, 'mobile': False},
                  'media': [], 'touch': False},
    'forced colours': {'metrics': None, 'media': [{'name': 'forced-colors', 'value': 'active'}],
                       'touch': False},
    'phone': {'metrics': {'width': 360, 'height': 640, 'deviceScaleFactor': 3, 'mobile': True},
              'media': [], 'touch': True},
}

# The keys as the Input domain sends them: key, code, Windows' key code.
KEYS = {
    'Tab': ('Tab', 'Tab', 9), 'Enter': ('Enter', 'Enter', 13), 'Escape': ('Escape', 'Escape', 27),
    'F1': ('F1', 'F1', 112), 'F10': ('F10', 'F10', 121), 'a': ('a', 'KeyA', 65), ' ': (' ', 'Space', 32),
}
SHIFT = 8


class Page:
    def __init__(self, devtools, session):
        self.devtools, self.session = devtools, session

    def call(self, method, **params):
        return self.devtools.call(method, self.session, **params)

    def evaluate(self, expression, awaited=False):
        result = self.call('Runtime.evaluate', expression=expression, returnByValue=True,
                           awaitPromise=awaited)
        if 'exceptionDetails' in result:
            raise AssertionError(f'the script failed: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def key(self, name, modifiers=0):
        key, code, number = KEYS[name]
        for kind in ('rawKeyDown', 'keyUp'):
            params = dict(type=kind, key=key, code=code, windowsVirtualKeyCode=number,
                          modifiers=modifiers)
            if kind == 'rawKeyDown' and len(key) == 1 and not modifiers & ~SHIFT:
                self.call('Input.dispatchKeyEvent', type='keyDown', key=key, code=code,
                          windowsVirtualKeyCode=number, modifiers=modifiers, text=key)
                continue
            self.call('Input.dispatchKeyEvent', **params)

    def wait(self, what, expression, seconds=20):
        deadline = time.monotonic() + seconds
        while not self.evaluate(expression):
            if time.monotonic() > deadline:
                raise AssertionError(f'timed out waiting for {what}')
            time.sleep(0.05)


WINDOWS = "document.querySelectorAll('.qd-window:not([style*=hidden])').length"
TOP_FOCUSED = ("(function(){var w=document.querySelectorAll('.qd-window:not([style*=hidden])');"
               "w=w[w.length-1];return !!w && w.contains(document.activeElement);})()")


def states(page):
    """Reaches each state in turn, yielding its name once it is on the screen."""
    def press(key, what, windows, modifiers=0):
        # A key, then the windows it leaves open with the focus in the top one.
        page.key(key, modifiers)
        page.wait(what, f'{WINDOWS} == {windows} && {TOP_FOCUSED}')

    page.wait('the main dialog', f"{WINDOWS} == 1 && document.activeElement.textContent == '退出'")
    yield 'main dialog'
    page.key('F10', SHIFT)
    page.wait('the window menu', "document.querySelector('.qd-menu [role=menuitem]:focus') !== null")
    yield 'window menu'
    press('a', 'the About box', 2)
    yield 'About box'
    press('Escape', 'the About box to close', 1)
    # 退出 has the focus: Tab thrice comes to 转化, with both fields empty.
    for _ in range(3):
        page.key('Tab')
    page.wait('转化 focused', "document.activeElement.textContent == '转化'")
    press(' ', 'the box saying there is nothing', 2)
    yield 'box: nothing to convert'
    press('Enter', 'the box to close', 1)
    press('F1', 'the help box', 2)
    yield 'box: no help file'
    press('Enter', 'the help box to close', 1)
    # 31 bytes decoded into the source, then converted back: the length warning. The
    # focus is back on 转化; the encoded field is before it.
    page.key('Tab', SHIFT)
    page.call('Input.insertText', text='41' * 31)
    page.key('Tab')
    page.wait('转化 focused', "document.activeElement.textContent == '转化'")
    page.key(' ')
    page.wait('the decode', "document.querySelector('.qd-client input').value.length == 31")
    press(' ', 'the length warning', 2)
    yield 'box: length warning'
    page.key('Enter')


def open_page(devtools, url, view):
    target = devtools.call('Target.createTarget', url='about:blank')['targetId']
    session = devtools.call('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
    page = Page(devtools, session)
    page.call('Runtime.enable')
    page.call('Page.enable')
    if view['metrics']:
        page.call('Emulation.setDeviceMetricsOverride', **view['metrics'])
    if view['media']:
        page.call('Emulation.setEmulatedMedia', features=view['media'])
    if view['touch']:
        page.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
    page.call('Page.navigate', url=url)
    return page, target


def check(page_path, axe_path):
    axe = Path(axe_path).read_text()
    url = Path(page_path).resolve().as_uri()
    binary = run_page.chromium()
    scratch = tempfile.mkdtemp(prefix=f'run_page-{os.getpid()}-')
    we_write, we_read = devtools_pipe.ends_on_3_and_4()
    log = tempfile.TemporaryFile()
    command = [binary, run_page.headless_flag(binary), f'--user-data-dir={scratch}/profile',
               '--remote-debugging-pipe', *run_page.QUIET_FLAGS]
    if os.geteuid() == 0:
        command.append('--no-sandbox')
    browser = subprocess.Popen(command + ['about:blank'], stdin=subprocess.DEVNULL, stdout=log,
                               stderr=log, pass_fds=(3, 4), start_new_session=True)
    os.close(3)
    os.close(4)
    failures, report = [], []
    try:
        devtools = run_page.DevTools(we_write, we_read, time.monotonic() + 600,
                                     lambda devtools, message: None)
        for view_name, view in VIEWS.items():
            page, target = open_page(devtools, url, view)
            for state in states(page):
                page.evaluate(axe)
                found = json.loads(page.evaluate(
                    "axe.run(document, {resultTypes: ['violations']}).then(function(r) {"
                    " return JSON.stringify(r.violations.map(function(v) {"
                    " return {id: v.id, impact: v.impact, nodes: v.nodes.length, help: v.help}; })); })",
                    awaited=True))
                line = ', '.join(f"{v['id']} ({v['impact']}, {v['nodes']})" for v in found) or 'none'
                report.append(f'{view_name:15} {state:25} {line}')
                failures += [f"{view_name} / {state}: {v['id']} ({v['impact']}): {v['help']}"
                             for v in found if v['impact'] in FAILING]
            devtools.call('Target.closeTarget', targetId=target)
    finally:
        run_page.stop(browser)
        run_page.remove(scratch)
    print('axe-core violations by view and state:')
    print('\n'.join(report))
    if failures:
        print('serious or critical:', *failures, sep='\n  ', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--page', required=True)
    parser.add_argument('--axe', required=True)
    options = parser.parse_args()
    sys.exit(check(options.page, options.axe))

#!/usr/bin/env python3
"""The browser page's start against a plain HTML floor, in headless Chromium.

  python3 bench/web_startup.py [--page out/web/quorlin.html] [--runs 15] [--browser chromium] [--json]

Each run is a new browser on a fresh profile loading one page, quorlin and the
floor (bench/plain_page.html) in turn. "Input ready" is performance.now()
(milliseconds since the navigation started) at the first moment the 退出 button
is document.activeElement in a visible .qd-window, seen by a script that runs
before the page's own: on focusin, which focus() fires synchronously, and on
each DOM mutation, for a dialog shown after its focus was set. Polling over
Runtime.evaluate would see the moment only to within a round trip, and add work
of its own to the page's. "Next frame" is the requestAnimationFrame after it.

"Warm" runs are what most users meet: one browser, already open, its tab navigated
to each page in turn, the fonts and the disk cache warm; quorlin and the floor
alternate, each navigation from the other page.
"""

import argparse
import contextlib
import gzip
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The shared module is imported from the source tree, which stays clean of bytecode.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / 'tools'))
import devtools_pipe  # noqa: E402

HERE = Path(__file__).resolve().parent
SETTLE_S = 0.5

# The omnibox popup's WebUI pages are built at launch, seconds of a renderer's time
# on a busy machine, for a window that headless never shows.
QUIET_FLAGS = [*devtools_pipe.QUIET_FLAGS,
               '--disable-features=NetworkTimeServiceQuerying,WebUIOmniboxPopup,WebUIOmniboxAimPopup']

PROBE = r"""
(() => {
  if (window !== top) return;
  const created = performance.now();
  let done = false;
  window.__inputReady = new Promise(resolve => {
    const check = how => {
      const el = document.activeElement;
      // The cheap tests first: this runs on every mutation while the page builds.
      if (done || !el || el.tagName !== 'BUTTON' || el.textContent.trim() !== '退出') return;
      const win = el.closest('.qd-window');
      const seen = {checkOpacity: true, checkVisibilityCSS: true};
      if (!win || win.inert || !win.checkVisibility(seen) || !el.checkVisibility(seen)) return;
      done = true;
      const ready = performance.now();
      observer.disconnect();
      requestAnimationFrame(() => resolve({created, ready, frame: performance.now(), how}));
    };
    const observer = new MutationObserver(() => check('mutation'));
    observer.observe(document, {subtree: true, childList: true, attributes: true});
    addEventListener('focusin', () => check('focusin'), true);
  });
})();
"""

# The first click is kept apart: it pays for the code's first run. The
# program writes the result on a microtask after the click event, so the wait
# polls on microtasks (a macrotask would add a task's worth of delay); should the
# value change later than that, it falls back to polling on tasks and says so.
CLICKS = r"""
(async (count) => {
  const win = document.querySelector('.qd-window');
  const [source, encoded, , toHex] = win.querySelectorAll('input');
  const convert = [...win.querySelectorAll('button')].find(b => b.textContent === '转化');
  const task = () => new Promise(r => { const c = new MessageChannel(); c.port1.onmessage = r; c.port2.postMessage(0); });
  const put = (field, text) => { field.value = text; field.dispatchEvent(new Event('input', {bubbles: true})); };
  async function click(input, output, text) {
    put(output, ''); put(input, text);
    await task();
    const t0 = performance.now();
    convert.click();
    let hops = 0, late = false;
    while (output.value === '' && hops < 100000) { await null; hops++; }
    while (output.value === '') { late = true; await task(); }
    return {ms: performance.now() - t0, hops, late, held: input.value.length, out: output.value.length};
  }
  async function series(input, output, text) {
    const first = await click(input, output, text);
    const rest = [];
    for (let i = 0; i < count; i++) rest.push(await click(input, output, text));
    return {first, rest};
  }
  let tick = performance.now(), step = Infinity;
  for (const end = tick + 50; tick < end;) { const t = performance.now(); if (t > tick) { step = Math.min(step, t - tick); tick = t; } }
  if (!toHex.checked) toHex.click();
  const encode = await series(source, encoded, '中文'.repeat(7) + '中');
  toHex.click();
  await task();
  const decode = await series(encoded, source, '41'.repeat(30));
  return {encode, decode, clock_step: step, isolated: crossOriginIsolated,
          ua_memory: Object.getOwnPropertyNames(Performance.prototype).filter(n => n.startsWith('measureUserAgent'))};
})
"""


class Browser:
    """A fresh Chromium on --remote-debugging-pipe: JSON messages, each ended by a NUL."""

    def __init__(self, binary):
        self.scratch = tempfile.mkdtemp(prefix='web_startup-')
        env = dict(os.environ, XDG_CONFIG_HOME=self.scratch, XDG_CACHE_HOME=self.scratch,
                   TMPDIR=self.scratch)
        command = [binary, '--headless=new', f'--user-data-dir={self.scratch}/profile',
                   '--remote-debugging-pipe', *QUIET_FLAGS]
        if os.geteuid() == 0:
            command.append('--no-sandbox')  # Chromium refuses its sandbox as root
        self.out, self.inp = devtools_pipe.ends_on_3_and_4()
        try:
            self.browser = subprocess.Popen(
                command + ['about:blank'], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, pass_fds=(3, 4), env=env, start_new_session=True)
        finally:
            os.close(3)
            os.close(4)
        self.pipe = devtools_pipe.Pipe(self.out, self.inp)

    def call(self, method, session=None, timeout=60, **params):
        wanted = self.pipe.send(method, session, **params)
        deadline = time.monotonic() + timeout
        while True:
            try:
                reply = self.pipe.receive(deadline)
            except devtools_pipe.PipeTimeout:
                raise RuntimeError(f'{method}: no answer in {timeout} s')
            except devtools_pipe.PipeClosed:
                raise RuntimeError(f'{method}: the browser went away')
            if reply.get('id') == wanted:  # events are of no use here
                if 'error' in reply:
                    raise RuntimeError(f'{method}: {reply["error"]}')
                return reply.get('result', {})

    def evaluate(self, session, expression, timeout=60):
        result = self.call('Runtime.evaluate', session, timeout=timeout, expression=expression,
                           awaitPromise=True, returnByValue=True)
        if 'exceptionDetails' in result:
            raise RuntimeError(result['exceptionDetails'].get('exception', {}).get('description'))
        return result['result'].get('value')

    def wait_quiet(self, limit=10.0):
        # At launch the browser builds its own WebUI pages; a page started then
        # would be measured against that work on the same cores.
        end, last = time.monotonic() + limit, None
        while time.monotonic() < end:
            total = sum(p['cpuTime'] for p in self.call('SystemInfo.getProcessInfo')['processInfo'])
            if last is not None and total - last < 0.02:
                return
            last = total
            time.sleep(0.2)

    def open(self, url):
        """A session on the start tab, once it has navigated to url and the probe is in."""
        page = next(t for t in self.call('Target.getTargets')['targetInfos'] if t['type'] == 'page')
        session = self.call('Target.attachToTarget', targetId=page['targetId'], flatten=True)['sessionId']
        self.call('Page.enable', session)
        # As a tab the user looks at: a page without focus gets no focus events.
        self.call('Emulation.setFocusEmulationEnabled', session, enabled=True)
        self.call('Page.addScriptToEvaluateOnNewDocument', session, source=PROBE)
        self.wait_quiet()
        self.call('Page.navigate', session, url=url)
        return session

    def close(self):
        try:
            os.killpg(self.browser.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.browser.wait()
        os.close(self.out)
        os.close(self.inp)
        for _ in range(50):  # the crash handler lets go of the profile a moment later
            shutil.rmtree(self.scratch, ignore_errors=True)
            if not os.path.exists(self.scratch):
                break
            time.sleep(0.1)


def wait_ready(browser, session, url):
    # Until the navigation commits, the old about:blank answers; asking again is
    # cheaper than following its events, and the asking is never in the timing.
    check = f'location.href === {json.dumps(url)} && window.__inputReady || null'
    for _ in range(3000):
        try:
            found = browser.evaluate(session, check)
        except RuntimeError:  # the context went away under the question
            found = None
        if found:
            found['parsed'] = browser.evaluate(
                session, 'performance.getEntriesByType("navigation")[0].domInteractive')
            return found
        time.sleep(0.01)
    raise RuntimeError(f'{url} never became ready')


def memory(browser, session):
    time.sleep(SETTLE_S)
    # Without a collection first, the heap and node counts say when V8 last ran
    # one more than what the page holds.
    browser.call('HeapProfiler.collectGarbage', session)
    browser.call('Performance.enable', session)
    metrics = {m['name']: m['value'] for m in browser.call('Performance.getMetrics', session)['metrics']}
    # No target names its process: the page's renderer is the one whose CPU time
    # grows while the page spins.
    def renderers():
        return {p['id']: p['cpuTime'] for p in browser.call('SystemInfo.getProcessInfo')['processInfo']
                if p['type'] == 'renderer'}
    before = renderers()
    browser.evaluate(session, '{ const t = performance.now(); while (performance.now() - t < 200); }')
    after = renderers()
    pid = max(after, key=lambda p: after[p] - before.get(p, after[p]))
    rollup = dict(re.findall(r'^(\w+):\s+(\d+) kB', Path(f'/proc/{pid}/smaps_rollup').read_text(), re.M))
    wasm = browser.evaluate(session, 'typeof wasmMemory === "object" ? wasmMemory.buffer.byteLength : 0')
    mib = 1 / (1 << 20)
    return {'js_heap_used': metrics['JSHeapUsedSize'] * mib, 'js_heap_total': metrics['JSHeapTotalSize'] * mib,
            'wasm_memory': wasm * mib, 'nodes': metrics['Nodes'],
            # Clean pages of the browser's binary count as private or shared by
            # what else on the machine maps it; the page's own are written to.
            'renderer_rss': int(rollup['Rss']) / 1024, 'renderer_anon': int(rollup['Anonymous']) / 1024,
            'renderer_private_dirty': int(rollup['Private_Dirty']) / 1024}


@contextlib.contextmanager
def ready_page(binary, url):
    browser = Browser(binary)
    try:
        session = browser.open(url)
        yield browser, session, wait_ready(browser, session, url)
    finally:
        browser.close()


def summary(values):
    return {'median': statistics.median(values), 'min': min(values)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--page', default='out/web/quorlin.html')
    parser.add_argument('--runs', type=int, default=15, help='runs of each page')
    parser.add_argument('--browser', default='chromium', help='a Chromium binary (DevTools over a pipe)')
    parser.add_argument('--clicks', type=int, default=50)
    parser.add_argument('--json', action='store_true')
    args = parser.parse_args()
    binary = args.browser
    if binary == 'chromium' and os.access('/usr/lib/chromium/chromium', os.X_OK):
        binary = '/usr/lib/chromium/chromium'  # Debian's wrapper adds extensions and keys
    # A copy, since the build may write the page again while the runs go on; it
    # needs nothing beside it.
    snapshot = Path(tempfile.mkdtemp(prefix='web_startup-page-'))
    try:
        pages = {'quorlin': Path(shutil.copy(args.page, snapshot / 'quorlin.html')),
                 'plain': HERE / 'plain_page.html'}
        result = measure(args, binary, pages)
    finally:
        shutil.rmtree(snapshot)
    if args.json:
        print(json.dumps(result, indent=2, ensure_ascii=False))
    else:
        table(result, binary)


def measure(args, binary, pages):
    urls = {name: path.as_uri() for name, path in pages.items()}

    def log(text):
        print(text, file=sys.stderr, flush=True)

    load = os.getloadavg()  # the other work on the machine shares the cores with the pages
    # One pair first, kept apart: it pays for the disk cache and the binary's pages.
    warmup = {}
    for name, url in urls.items():
        with ready_page(binary, url) as (_, _, timing):
            warmup[name] = timing['ready']
    log('warm-up (not counted): ' + ', '.join(f'{n} {v:.1f} ms' for n, v in warmup.items()))
    runs = {name: [] for name in pages}
    for i in range(args.runs * 2):
        name = ('quorlin', 'plain')[i % 2]
        with ready_page(binary, urls[name]) as (browser, session, timing):
            runs[name].append({**timing, **memory(browser, session)})
        log(f'run {i + 1}/{args.runs * 2} {name}: ready {timing["ready"]:.1f} ms ({timing["how"]}), '
            f'frame {timing["frame"]:.1f} ms')
    with ready_page(binary, urls['quorlin']) as (browser, session, _):
        time.sleep(SETTLE_S)
        click = browser.evaluate(session, f'({CLICKS})({args.clicks})', timeout=120)
    warm = {name: [] for name in pages}
    with ready_page(binary, urls['plain']) as (browser, session, _):
        for i in range(args.runs * 2):
            name = ('quorlin', 'plain')[i % 2]
            browser.call('Page.navigate', session, url=urls[name])
            warm[name].append(wait_ready(browser, session, urls[name])['ready'])
        log('warm runs: ' + ', '.join(f'{n} median {statistics.median(v):.1f} ms' for n, v in warm.items()))

    raw = pages['quorlin'].read_bytes()
    result = {'runs': args.runs, 'warmup_ready_ms': warmup, 'load_average': [load, os.getloadavg()],
              'size': {'quorlin_raw': len(raw), 'quorlin_gzip9': len(gzip.compress(raw, 9)),
                       'plain_raw': pages['plain'].stat().st_size}}
    for name, rs in runs.items():
        result[name] = {key: summary([r[key] for r in rs]) for key in
                        ('created', 'parsed', 'ready', 'frame', 'js_heap_used', 'js_heap_total', 'wasm_memory',
                         'nodes', 'renderer_rss', 'renderer_anon', 'renderer_private_dirty')}
        result[name]['ready_via'] = sorted({r['how'] for r in rs})
    result['ratio'] = {stat: result['quorlin']['ready'][stat] / result['plain']['ready'][stat]
                       for stat in ('median', 'min')}
    result['warm'] = {name: summary(values) for name, values in warm.items()}
    result['warm']['ratio'] = {stat: result['warm']['quorlin'][stat] / result['warm']['plain'][stat]
                               for stat in ('median', 'min')}
    for kind in ('encode', 'decode'):
        rest = click[kind]['rest']
        result['click_' + kind] = {**summary([c['ms'] for c in rest]), 'first': click[kind]['first']['ms'],
                                   'clicks': len(rest), 'input_chars': rest[0]['held'], 'output_chars': rest[0]['out'],
                                   'microtask_hops': statistics.median(c['hops'] for c in rest),
                                   'late': sum(c['late'] for c in rest)}
    result['clock_step_ms'] = click['clock_step']
    result['user_agent_memory'] = {'cross_origin_isolated': click['isolated'], 'api': click['ua_memory']}
    return result


def table(result, binary):
    q, p, warmup = result['quorlin'], result['plain'], result['warmup_ready_ms']
    version = subprocess.run([binary, '--version'], capture_output=True, text=True).stdout.strip()
    print(f'{version}, headless; {result["runs"]} runs of each page, each a new browser; load average '
          + ' -> '.join('%.1f' % loads[0] for loads in result['load_average']))
    print(f'{"":34}{"quorlin":>18}{"plain":>18}{"quorlin/plain":>16}')
    print(f'{"":34}' + f'{"median":>10}{"min":>8}' * 3)

    def row(label, key, digits=1):
        cells = ''.join(f'{x[key][s]:{w}.{digits}f}' for x in (q, p) for s, w in (('median', 10), ('min', 8)))
        ratios = ''.join(f'{q[key][s] / p[key][s]:{w}.2f}' if p[key][s] else ' ' * w
                         for s, w in (('median', 10), ('min', 8)))
        print(f'{label:34}{cells}{ratios}')

    row('document created (ms)', 'created')
    row('HTML parsed (domInteractive, ms)', 'parsed')
    row('input ready (ms)', 'ready')
    row('next frame (ms)', 'frame')
    w = result['warm']
    print(f'{"input ready, warm (ms)":34}{w["quorlin"]["median"]:10.1f}{w["quorlin"]["min"]:8.1f}'
          f'{w["plain"]["median"]:10.1f}{w["plain"]["min"]:8.1f}{w["ratio"]["median"]:10.2f}{w["ratio"]["min"]:8.2f}')
    row('JS heap used, after GC (MiB)', 'js_heap_used', 2)
    row('JS heap total (MiB)', 'js_heap_total', 2)
    row('WebAssembly memory (MiB)', 'wasm_memory', 2)
    row('renderer RSS (MiB)', 'renderer_rss')
    row('renderer anonymous (MiB)', 'renderer_anon')
    row('renderer private dirty (MiB)', 'renderer_private_dirty')
    row('DOM nodes (after GC)', 'nodes', 0)
    size = result['size']
    print(f'quorlin.html {size["quorlin_raw"]} bytes, gzip -9 {size["quorlin_gzip9"]} bytes '
          f'({size["quorlin_gzip9"] / size["quorlin_raw"]:.1%}); plain_page.html {size["plain_raw"]} bytes')
    print(f'ready seen by: quorlin {", ".join(q["ready_via"])}; plain {", ".join(p["ready_via"])}; '
          f'warm-up pair (not counted): quorlin {warmup["quorlin"]:.1f} ms, plain {warmup["plain"]:.1f} ms')
    ua = result['user_agent_memory']
    print(f'performance.measureUserAgent*: {", ".join(ua["api"]) or "absent"} '
          f'(crossOriginIsolated {str(ua["cross_origin_isolated"]).lower()}, which file: pages never are)')
    print(f'click on 转化 until the other field changes (performance.now() step {result["clock_step_ms"]:.3f} ms):')
    for kind, what in (('encode', '15 characters 中文… -> hex'), ('decode', '60 hex digits 4141… -> text')):
        c = result['click_' + kind]
        print(f'  {what}: median {c["median"]:.3f} ms, min {c["min"]:.3f} ms over {c["clicks"]} clicks; '
              f'first click {c["first"]:.3f} ms; {c["input_chars"]} chars in, {c["output_chars"]} out after '
              f'{c["microtask_hops"]:.0f} microtasks, {c["late"]} later than a microtask')


if __name__ == '__main__':
    main()

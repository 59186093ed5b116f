#!/usr/bin/env python3
"""Checks run_page.py against real pages in headless Chromium.

usage: run_page_test.py [--page RUNNER_CHECK.html] [unittest's options]

Without --page it builds runner_check/ with Debian's Emscripten into a
temporary folder first. The other pages are a few lines of script, written
here, for what a C++ program does not easily do: a request, an uncaught
exception, a page that never ends.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
RUNNER = HERE / 'run_page.py'
EMCC_FLAGS = ['-O1', '-sSINGLE_FILE=1', '-sEXIT_RUNTIME=1', '-sMINIFY_HTML=0']

prebuilt_page = None
page = None
scratch = None


def build_runner_check(folder):
    output = folder / 'runner_check.html'
    environment = dict(os.environ)
    # Emscripten's JavaScript optimiser finds Debian's acorn only here.
    environment['NODE_PATH'] = os.pathsep.join(
        filter(None, ['/usr/share/nodejs', os.environ.get('NODE_PATH')]))
    subprocess.run(['em++', *EMCC_FLAGS, '--shell-file', str(HERE / 'runner_check' / 'shell.html'),
                    str(HERE / 'runner_check' / 'runner_check.cpp'), '-o', str(output)],
                   check=True, env=environment)
    return output


def setUpModule():
    global page, scratch
    scratch = Path(tempfile.mkdtemp(prefix='run_page_test-'))
    page = Path(prebuilt_page) if prebuilt_page else build_runner_check(scratch)


def tearDownModule():
    shutil.rmtree(scratch, ignore_errors=True)


def run(*arguments, environment=None, temporary=None):
    # Unless the caller looks at it, a temporary folder of the run's own, which the
    # runner is to leave empty, whatever the page did.
    own = temporary is None
    temporary = temporary or Path(tempfile.mkdtemp(dir=scratch, prefix='tmp-'))
    environment = dict(environment or os.environ, TMPDIR=str(temporary))
    result = subprocess.run([sys.executable, str(RUNNER), *map(str, arguments)],
                            capture_output=True, text=True, env=environment)
    left = [path.name for path in temporary.iterdir()]
    if own and left:
        raise AssertionError(f'run_page.py left {left} behind')
    # The runner itself ends by its own word.
    if 'Traceback' in result.stderr:
        raise AssertionError(f'run_page.py failed:\n{result.stderr}')
    return result


def script_page(name, script):
    path = scratch / name
    path.write_text(f'<!doctype html>\n<meta charset="utf-8">\n<script>\n{script}\n</script>\n',
                    encoding='utf-8')
    return path


def odd_folder():
    # The characters that a file URL has to escape, and a space and Chinese.
    folder = scratch / '测试 页面 #1 100%'
    folder.mkdir(exist_ok=True)
    return folder


def arguments_echoed(arguments):
    return ''.join(f'argument {i}: [{a}]\n' for i, a in enumerate(arguments, 1))


class ProgramPage(unittest.TestCase):
    def test_stdout_and_stderr_are_relayed_and_the_exit_line_is_not(self):
        result = run(page, '0')
        self.assertEqual(result.stdout, arguments_echoed(['0']))
        self.assertEqual(result.stderr, 'runner_check: a line on stderr\n')
        self.assertEqual(result.returncode, 0)

    def test_arguments_with_spaces_chinese_and_quotes_arrive_intact(self):
        arguments = ['0', 'two words', ' leading and trailing ', '中文 汉字', 'say "hi"', "it's",
                     '100% #1 &a=b', '\\back\\slash', '', '--gtest_filter=Suite.Name']
        result = run(page, *arguments)
        self.assertEqual(result.stdout, arguments_echoed(arguments))
        self.assertEqual(result.returncode, 0)

    def test_exit_status_is_the_runners(self):
        for status in (0, 3):
            with self.subTest(status=status):
                self.assertEqual(run(page, status).returncode, status)

    def test_page_in_a_folder_named_with_a_space_and_chinese(self):
        moved = odd_folder() / '检查 页.html'
        shutil.copyfile(page, moved)
        result = run('--forbid-requests', moved, '3', '参数')
        self.assertEqual(result.stdout, arguments_echoed(['3', '参数']))
        self.assertEqual(result.returncode, 3, result.stderr)

    def test_forbid_requests_adds_nothing_to_a_clean_run(self):
        result = run('--forbid-requests', page, '0')
        self.assertEqual(result.stderr, 'runner_check: a line on stderr\n')
        self.assertEqual(result.returncode, 0)


    def test_a_killed_runners_folder_goes_at_the_next_run_and_a_live_ones_stays(self):
        # What SIGKILL leaves: the folder of a runner that is no longer alive.
        temporary = Path(tempfile.mkdtemp(dir=scratch, prefix='tmp-'))
        ended = subprocess.Popen(['true'])
        ended.wait()
        (temporary / f'run_page-{ended.pid}-killed' / 'profile').mkdir(parents=True)
        running = temporary / f'run_page-{os.getpid()}-running'
        running.mkdir()
        self.assertEqual(run(page, '0', temporary=temporary).returncode, 0)
        self.assertEqual([path.name for path in temporary.iterdir()], [running.name])


class ScriptPage(unittest.TestCase):
    def test_the_fragment_is_a_percent_encoded_json_array_even_when_empty(self):
        # As the shell reads it, without the shell's fallback for a missing fragment.
        fragment = script_page('fragment.html', '''
console.log(JSON.stringify(JSON.parse(decodeURIComponent(location.hash.slice(1)))));
console.log('quorlin-page-exit:0');
''')
        for arguments in ([], ['a b', '中', '#%', '"']):
            with self.subTest(arguments=arguments):
                result = run(fragment, *arguments)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(json.loads(result.stdout), arguments)

    def test_console_levels_go_to_their_streams_with_arguments_joined(self):
        levels = script_page('levels.html', '''
console.log('log', 1, true, null);
console.info('info');
console.debug('debug');
console.warn('warn');
console.error('error', 'two');
console.log('quorlin-page-exit:0');
''')
        result = run(levels)
        self.assertEqual(result.stdout, 'log 1 true null\ninfo\ndebug\n')
        self.assertEqual(result.stderr, 'warn\nerror two\n')
        self.assertEqual(result.returncode, 0)

    def test_a_request_fails_under_forbid_requests(self):
        # Port 9 is one that Chromium refuses to connect to; port 8 it tries. The
        # runner's browser resolves no host, an address neither, so no request
        # leaves the machine.
        beside = scratch / 'beside.js'
        beside.write_text('window.besideRan = true;\n')
        requests = {
            'http://127.0.0.1:9/': "fetch('http://127.0.0.1:9/').catch(() => {})",
            'http://127.0.0.1:8/': "fetch('http://127.0.0.1:8/').catch(() => {})",
            'ws://127.0.0.1:8/': "Promise.resolve(new WebSocket('ws://127.0.0.1:8/'))",
            beside.as_uri(): "new Promise(done => { const script = document.createElement('script');"
                             " script.src = 'beside.js'; script.onload = script.onerror = done;"
                             " document.head.append(script); })",
        }
        for url, request in requests.items():
            with self.subTest(url=url):
                requesting = script_page('request.html', f'''
{request}.finally(() => setTimeout(() => console.log('quorlin-page-exit:0'), 100));
''')
                self.assertEqual(run(requesting).returncode, 0)
                result = run('--forbid-requests', requesting)
                self.assertEqual(result.returncode, 1)
                self.assertIn(url, result.stderr)

    def test_loading_its_own_file_again_is_no_forbidden_request(self):
        reloading = odd_folder() / '再 载入.html'
        shutil.copyfile(script_page('reload.html', '''
if (sessionStorage.getItem('loaded')) {
    console.log('loaded twice');
    console.log('quorlin-page-exit:0');
} else {
    sessionStorage.setItem('loaded', 'once');
    location.reload();
}
'''), reloading)
        result = run('--forbid-requests', reloading)
        self.assertEqual((result.stdout, result.stderr, result.returncode), ('loaded twice\n', '', 0))

    def test_data_and_blob_urls_are_no_forbidden_requests(self):
        local = script_page('local.html', '''
const blob = URL.createObjectURL(new Blob(['b']));
Promise.all([fetch('data:text/plain,a'), fetch(blob)])
    .then(answers => Promise.all(answers.map(answer => answer.text())))
    .then(texts => console.log(texts.join('')))
    .finally(() => console.log('quorlin-page-exit:0'));
''')
        result = run('--forbid-requests', local)
        self.assertEqual((result.stdout, result.stderr, result.returncode), ('ab\n', '', 0))

    def test_an_uncaught_exception_ends_the_run_with_1(self):
        throwing = script_page('throw.html', '''
throw new Error('thrown by the page');
''')
        result = run('--timeout', '30', throwing)
        self.assertEqual(result.returncode, 1)
        self.assertIn('thrown by the page', result.stderr)

    def test_a_page_that_never_exits_is_stopped_at_the_timeout(self):
        endless = script_page('endless.html', '''
setInterval(() => console.log('still here'), 500);
''')
        result = run('--timeout', '3', endless)
        self.assertEqual(result.returncode, 1)
        self.assertIn('--timeout', result.stderr)

    def test_a_browser_that_goes_away_ends_the_run_with_1(self):
        exits = script_page('exits.html', '''
console.log('quorlin-page-exit:0');
''')
        result = run(exits, environment=dict(os.environ, CHROMIUM='/bin/true'))
        self.assertEqual(result.returncode, 1)
        self.assertIn('Chromium went away', result.stderr)


if __name__ == '__main__':
    if '--page' in sys.argv:
        at = sys.argv.index('--page')
        prebuilt_page = sys.argv[at + 1]
        del sys.argv[at:at + 2]
    unittest.main()

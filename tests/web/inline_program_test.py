#!/usr/bin/env python3
"""Checks tools/page_shell/inline_program.py: the program and its runtime put into
the page between its markers, the files beside the page gone, and every character
beyond ASCII written as the escape of the part it stands in."""

import base64
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The tool is imported from the source tree, which stays clean of bytecode.
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / 'tools' / 'page_shell'))
import inline_program  # noqa: E402

PAGE = """<!doctype html><title>关闭</title>
<style>#ended { font: 9pt "宋体", serif; }</style>
<noscript>需要脚本</noscript>
<script>var Module = {name: "关闭"};</script>
<!-- program --><script async src="x.js"></script><!-- /program -->
"""


class EscapeTest(unittest.TestCase):
    def test_each_part_has_its_own_escape(self):
        cases = [
            (inline_program.script_escape, 'close.title = "关闭";', 'close.title = "\\u5173\\u95ed";'),
            (inline_program.script_escape, '"\U00020000"', '"\\ud840\\udc00"'),
            (inline_program.style_escape, 'font: "宋体", serif', 'font: "\\5b8b \\4f53 ", serif'),
            (inline_program.markup_escape, '<p>已退出。</p>', '<p>&#x5df2;&#x9000;&#x51fa;&#x3002;</p>'),
            (inline_program.script_escape, 'plain ASCII', 'plain ASCII'),
        ]
        for escape, text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(escape(text), expected)

    def test_the_parts_are_found_in_a_page(self):
        page = inline_program.ascii_page(PAGE)
        self.assertTrue(page.isascii())
        self.assertIn('<title>&#x5173;&#x95ed;</title>', page)
        self.assertIn('"\\5b8b \\4f53 "', page)
        self.assertIn('{name: "\\u5173\\u95ed"}', page)


class PageTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix='inline_program_test-'))
        self.page = self.folder / 'x.html'
        self.page.write_text(PAGE, encoding='utf-8')
        self.program = bytes(range(256)) * 3
        (self.folder / 'x.wasm').write_bytes(self.program)
        self.loader = self.folder / 'loader.js'
        self.loader.write_text('var loaded = "已";\n', encoding='utf-8')

    def run_tool(self):
        return subprocess.run([sys.executable, str(ROOT / 'tools' / 'page_shell' / 'inline_program.py'),
                               '--page', str(self.page), '--loader', str(self.loader)],
                              capture_output=True, text=True)

    def test_the_program_goes_into_the_page(self):
        (self.folder / 'x.js').write_text('run("关闭");\n', encoding='utf-8')
        result = self.run_tool()
        self.assertEqual(result.returncode, 0, result.stderr)
        page = self.page.read_bytes().decode('ascii')
        self.assertNotIn('x.js', page)
        start = page.index('id="quorlin-program">') + len('id="quorlin-program">')
        self.assertEqual(base64.b64decode(page[start:page.index('</script>', start)]), self.program)
        # The loader after the program it reads, the runtime after the loader.
        self.assertLess(start, page.index('var loaded = "\\u5df2";'))
        self.assertLess(page.index('var loaded'), page.index('run("\\u5173\\u95ed");'))
        self.assertEqual(sorted(p.name for p in self.folder.iterdir()), ['loader.js', 'x.html'])

    def test_a_runtime_that_would_end_its_element_leaves_no_page(self):
        (self.folder / 'x.js').write_text('var s = "</script>";\n', encoding='utf-8')
        result = self.run_tool()
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('would end its script element', result.stderr)
        self.assertFalse(self.page.exists())


if __name__ == '__main__':
    unittest.main()

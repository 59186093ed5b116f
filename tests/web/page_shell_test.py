#!/usr/bin/python3
"""Checks tools/page_shell/make_page_shell.py: the page's own face holds every character
of the program's texts and of the template's own text, a character the face lacks
fails the build, and the style names the Song face by the one list of faces.

usage: page_shell_test.py (with Debian's python3, which has fontTools)
"""
import base64
import io
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parent.parent.parent
TOOL = ROOT / "tools" / "page_shell" / "make_page_shell.py"
FACES = ROOT / "platform" / "rules" / "face_substitutes.cpp"
UMING = "/usr/share/fonts/truetype/arphic/uming.ttc"


class PageShellTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="page_shell_test-"))
        (self.folder / "style.css").write_text("p { font: 9pt @QUORLIN_SONG_FAMILIES@; }\n",
                                               encoding="utf-8")
        (self.folder / "texts.cpp").write_text('const char* kText = "确定";\n', encoding="utf-8")

    def make(self, template_text):
        template = self.folder / "page.html.in"
        template.write_text("<html><head><style>\n@QUORLIN_PAGE_STYLE@\n</style></head><body>"
                            "<noscript><p>%s</p></noscript><script>{{{ SCRIPT }}}</script>"
                            "</body></html>\n" % template_text, encoding="utf-8")
        out = self.folder / "page.html"
        result = subprocess.run([sys.executable, str(TOOL), "--template", str(template),
                                 "--style", str(self.folder / "style.css"), "--font", UMING,
                                 "--faces", str(FACES), "--out", str(out),
                                 str(self.folder / "texts.cpp")],
                                capture_output=True, text=True, check=False)
        return result, out

    def test_the_face_holds_the_templates_own_text_and_the_programs(self):
        result, out = self.make("需要浏览器允许运行脚本")
        self.assertEqual(result.returncode, 0, result.stderr)
        page = out.read_text(encoding="utf-8")
        woff = re.search(r"base64,([A-Za-z0-9+/=]+)", page).group(1)
        cmap = TTFont(io.BytesIO(base64.b64decode(woff))).getBestCmap()
        for character in "需要浏览器允许运行脚本确定":
            self.assertIn(ord(character), cmap, character)

    def test_a_character_the_face_lacks_fails_the_build(self):
        result, _ = self.make("需要\U0001F600")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("has no", result.stderr)

    def test_the_style_names_the_song_face_by_the_one_list(self):
        result, out = self.make("x")
        self.assertEqual(result.returncode, 0, result.stderr)
        page = out.read_text(encoding="utf-8")
        self.assertIn('font: 9pt "宋体", "SimSun", "NSimSun"', page)
        self.assertIn('"quorlin-song", serif;', page)
        self.assertNotIn("@QUORLIN_SONG_FAMILIES@", page)


if __name__ == "__main__":
    unittest.main()

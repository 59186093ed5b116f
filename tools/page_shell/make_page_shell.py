#!/usr/bin/python3
"""Writes the page around the browser build's program: the HTML template with the
page's style put in, and the page's own Song face, cut from AR PL UMing to the
characters of the program's texts and of the template's own, so that a browser
without any Chinese face still draws every text of the page, and draws none as a box:
a character the face lacks fails the build. The style names the Song face by the one
list of faces that stand in for it (--faces, platform/rules/face_substitutes.cpp),
where it says @QUORLIN_SONG_FAMILIES@.

usage: make_page_shell.py --template T --style S --font FONT --faces F --out OUT TEXTS...
TEXTS are the sources whose string literals the program shows.
"""
import argparse
import base64
import io
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# A C string literal, escapes and all; the texts are UTF-8 in our sources.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# UMing's collection holds the same outlines under several names; the first is CN.
FACE_NUMBER = 0


ESCAPE = re.compile(rb"\\x([0-9A-Fa-f]{2})|\\(.)")


def literal_text(literal):
    """A literal's text: UTF-8 as written, or, where it is spelled as escaped bytes,
    those bytes in the program's code page, GBK."""
    raw = literal.encode("utf-8")
    data = ESCAPE.sub(lambda m: bytes([int(m.group(1), 16)]) if m.group(1)
                      else m.group(2), raw)
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("gbk", errors="ignore")


def texts_characters(paths):
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for path in paths:
        with open(path, encoding="utf-8") as source:
            for literal in LITERAL.findall(source.read()):
                characters.update(literal_text(literal))
    return characters


# The template's markup that shows no text.
HIDDEN = re.compile(r"<script.*?</script>|<style.*?</style>|<!--.*?-->|<[^>]*>|\{\{\{.*?\}\}\}|@\w+@",
                    re.S)


def template_characters(template):
    """The characters of the template's own text: what it shows before the program does."""
    return {c for c in HIDDEN.sub(" ", template) if not c.isspace()}


def song_families(faces_source):
    """The Song face, the faces that stand in for it, in their order, then the page's own."""
    with open(faces_source, encoding="utf-8") as source:
        text = source.read()
    listed = re.search(r"kSongSubstitutes\[\]\s*=\s*\{(.*?)\};", text, re.S)
    if not listed:
        raise SystemExit(faces_source + ": no kSongSubstitutes")
    names = ["宋体"] + LITERAL.findall(listed.group(1)) + ["quorlin-song"]
    return ", ".join('"%s"' % name for name in names) + ", serif"


def page_face(font_path, characters):
    font = TTFont(font_path, fontNumber=FACE_NUMBER)
    options = subset.Options()
    options.flavor = "woff"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]  # the licence's names stay with the outlines
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in characters))
    subsetter.subset(font)
    # A character the face lacks would be a box in a browser without Chinese faces.
    cmap = font.getBestCmap()
    missing = sorted(c for c in characters if c.isprintable() and ord(c) not in cmap)
    if missing:
        raise SystemExit("the Song face has no " + "".join(missing))
    out = io.BytesIO()
    font.flavor = "woff"
    font.save(out)
    return out.getvalue()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--faces", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("texts", nargs="+")
    args = parser.parse_args()
    with open(args.template, encoding="utf-8") as template:
        shell = template.read()
    characters = texts_characters(args.texts) | template_characters(shell)
    face = base64.b64encode(page_face(args.font, characters)).decode("ascii")
    with open(args.style, encoding="utf-8") as style:
        css = (
            '@font-face { font-family: "quorlin-song"; '
            'src: url(data:font/woff;base64,%s) format("woff"); }\n' % face
        ) + style.read().replace("@QUORLIN_SONG_FAMILIES@", song_families(args.faces))
    page = shell.replace("@QUORLIN_PAGE_STYLE@", css)
    with open(args.out, "w", encoding="utf-8") as out:
        out.write(page)
    return 0


if __name__ == "__main__":
    sys.exit(main())

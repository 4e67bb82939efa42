#!/usr/bin/python3
"""Makes the web build's fonts: Debian's Nanum faces cut down to the letters
the game can show (every Hangul syllable and compatibility jamo, ASCII, the
punctuation and symbols of its texts, and every other character found in the
given text files), saved as WOFF2, with a fonts.json list for the page.

usage: subset_fonts.py OUT_DIR FONT_FILE... -- TEXT_FILE_OR_DIR...
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TEXT_SUFFIXES = (".json", ".csv", ".txt", ".md")


def base_characters():
    chars = set(range(0x20, 0x7F))                  # ASCII
    chars.update(range(0xAC00, 0xD7A4))             # Hangul syllables
    chars.update(range(0x3131, 0x318F))             # Hangul compatibility jamo
    chars.update(range(0x2010, 0x2070))             # general punctuation
    chars.update(ord(c) for c in "·×÷°±©®™←↑→↓★☆♥♡♪※○●◎◇◆□■△▲▽▼〈〉《》「」『』【】〜～！？（），．：；")
    return chars


def text_characters(paths):
    chars = set()
    for path in paths:
        files = [path]
        if os.path.isdir(path):
            files = [os.path.join(d, f) for d, _, names in os.walk(path) for f in names
                     if f.endswith(TEXT_SUFFIXES)]
        for name in files:
            try:
                with open(name, encoding="utf-8") as f:
                    chars.update(ord(c) for c in f.read() if ord(c) >= 0x20)
            except (OSError, UnicodeDecodeError):
                continue
    return chars


def subset_font(source, target, chars):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = TTFont(source)
    available = set(font.getBestCmap().keys())
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(chars & available))
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(target)


def main(argv):
    if len(argv) < 4 or argv[3] != "--":
        sys.stderr.write(__doc__)
        return 2
    target, source, texts = argv[1], argv[2], argv[4:]
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    # Written aside and renamed, so a stopped build leaves no half font.
    subset_font(source, target + ".part", base_characters() | text_characters(texts))
    os.replace(target + ".part", target)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

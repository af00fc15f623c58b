#!/usr/bin/env python3
"""Cuts the colour emoji font down to the emoji the application's own texts and screens draw.

A page has no system fonts to fall back on, and the whole colour font would be ten megabytes more
to download; an emoji the user types that is not among these still draws as an empty box.
Usage: build-emoji-font.py SOURCE_FONT OUTPUT_FONT SOURCE_FILE...
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Below this the colour font holds only digits, signs and letters the text fonts draw themselves.
FIRST_EMOJI = 0x2000
# What turns a text-style sign into its emoji, and what joins emoji into one.
JOINERS = {0xFE0F, 0x200D}


def emoji_in(paths, cmap):
    found = set()
    for path in paths:
        with open(path, encoding="utf-8") as source:
            found.update(ord(ch) for ch in source.read() if ord(ch) >= FIRST_EMOJI and ord(ch) in cmap)
    return found


def main() -> None:
    source, output, *paths = sys.argv[1:]
    font = TTFont(source)
    options = subset.Options()
    options.layout_features = ["*"]
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=emoji_in(paths, font.getBestCmap()) | JOINERS)
    subsetter.subset(font)
    font.save(output)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Cuts the page's font to the glyphs the screen shows.

    make_font.py SOURCE.ttf OUTPUT.woff2 COMMAND...

COMMAND prints the glyphs, one hexadecimal code point a line. Fails, naming them, when the source
font lacks any of them, so the page never falls back to another font for a screen glyph.
"""
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main():
    source, output, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    listing = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    wanted = sorted({int(line, 16) for line in listing.split() if line})
    if len(wanted) < 200:
        sys.exit("too few glyphs listed: %d" % len(wanted))
    cmap = TTFont(source).getBestCmap()
    missing = [c for c in wanted if c not in cmap]
    if missing:
        sys.exit("the font lacks: " + " ".join("U+%04X" % c for c in missing))
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []
    options.name_IDs = ["*"]  # keeps the copyright and licence records
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    main()

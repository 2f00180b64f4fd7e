#!/usr/bin/python3
"""Cuts a monospace font down to the glyphs of code page 437, as a WOFF2
file for the page: the code page's glyphs are read from the table in
hosts/shared/cp437/cp437.cpp, so that the font holds exactly what the screen shows.

    subset_font.py cp437.cpp DejaVuSansMono.ttf moonrattle-mono.woff2

Hinting is dropped (the page scales the screen freely) and so are the
layout tables a grid of single characters never uses."""

import re
import sys

from fontTools import subset


def code_page_glyphs(source_path):
    with open(source_path, encoding="utf-8") as source:
        text = source.read()
    table = text[text.index("unicodeGlyphs{"):]
    table = table[:table.index("};")]
    return sorted({int(code, 16) for code in re.findall(r"U'\\x([0-9A-Fa-f]+)'", table)})


def main():
    table_source, font_path, output_path = sys.argv[1:4]
    codes = code_page_glyphs(table_source)
    if len(codes) < 200:
        sys.exit(f"only {len(codes)} glyphs found in {table_source}")
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.layout_features = []
    options.name_IDs = ["*"]  # keep the copyright and licence names
    options.notdef_outline = True
    font = subset.load_font(font_path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    subset.save_font(font, output_path, options)


if __name__ == "__main__":
    main()

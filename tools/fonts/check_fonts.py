#!/usr/bin/env python3
"""Checks the fonts in assets/fonts against what the program relies on:
file structure its loader reads, cell heights, glyph widths, which
characters have real glyphs, that every glyph stays in its cell, and the
glyphs font 31 combines into the Enter symbol and the arrow-key caps.

    python3 tools/fonts/check_fonts.py [--dir DIR]

Exits non-zero and names each fault when one is found.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bdf  # noqa: E402
import boxdraw  # noqa: E402
import cp437  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

CELL_HEIGHTS = {"kanal-31": 12, "kanal-32": 8, "kanal-34": 16, "kanal-35": 12,
                "kanal-vga16": 16, "kanal-vga14": 14}

DIGITS = "0123456789"

# Advances (spacing column included) that screen layouts depend on.
WIDTHS = {
    "kanal-31": {"A": 9, "i": 3, **dict.fromkeys(DIGITS, 7), " ": 4,
                 "a": 7, "c": 6, "e": 7, "l": 4, "m": 10, "n": 7, "t": 5, "u": 7},
    "kanal-32": {"A": 6, "i": 2, **dict.fromkeys(DIGITS, 6), " ": 4, ".": 4,
                 "=": 7, "R": 6, "S": 6, "U": 6, "g": 6, "n": 6, "u": 7, "─": 5},
    "kanal-34": {"A": 9, "M": 11, " ": 8},
    "kanal-35": {"A": 8, "i": 2, **dict.fromkeys(DIGITS, 6), " ": 3, "D": 7, "s": 6},
}

# Where the ink of a widened glyph must stay: (first, last) column.
INK_COLUMNS = {"kanal-32": {"=": (0, 4)}}

ASCII = "".join(chr(c) for c in range(0x21, 0x7F))
TEXT_CHARS = "ÄäÖöÜüß»«Ωµ°≈∙║─┘≥π¿" + ASCII

# Characters that must show ink, per font.
NEEDS_INK = {
    "kanal-31": TEXT_CHARS,
    "kanal-32": TEXT_CHARS + "↑→",
    "kanal-34": ASCII,
    "kanal-35": TEXT_CHARS,
    "kanal-vga16": "ÄΩ─┘?" + ASCII,
    "kanal-vga14": "?" + ASCII,
}

# Fonts in which every CP437 code but the blanks (0, 32, 255) needs a glyph.
FULL_COVERAGE = ("kanal-31", "kanal-32", "kanal-34", "kanal-35", "kanal-vga16", "kanal-vga14")
BLANK_CODES = (0, 32, 255)


class Faults:
    def __init__(self):
        self.items = []

    def add(self, font, message):
        self.items.append(f"{font}: {message}")


def check_structure(stem, text, faults):
    """The layout the program's loader accepts."""
    lines = [line.split() for line in text.splitlines()]
    lines = [words for words in lines if words]
    if not lines or lines[0] != ["STARTFONT", "2.1"]:
        faults.add(stem, "does not start with STARTFONT 2.1")
    keys = [words[0] for words in lines]
    for key in ("STARTPROPERTIES", "FONT_ASCENT", "FONT_DESCENT", "ENDPROPERTIES"):
        if key not in keys:
            faults.add(stem, f"no {key}")
    if keys[-1:] != ["ENDFONT"]:
        faults.add(stem, "does not end with ENDFONT")
    encodings = [int(words[1]) for words in lines if words[0] == "ENCODING"]
    if sorted(encodings) != list(range(256)):
        faults.add(stem, "ENCODING is not each of 0..255 exactly once")
    if keys.count("STARTCHAR") != 256 or keys.count("ENDCHAR") != 256:
        faults.add(stem, "not 256 STARTCHAR .. ENDCHAR blocks")
    for block in re.findall(r"STARTCHAR.*?ENDCHAR", text, re.S):
        body = block.splitlines()
        for key in ("ENCODING", "DWIDTH", "BBX", "BITMAP"):
            if not any(line.startswith(key + " ") or line == key for line in body):
                faults.add(stem, f"{body[0]} has no {key}")
        bbx = next((line.split() for line in body if line.startswith("BBX ")), None)
        if bbx and int(bbx[1]) > 32:
            faults.add(stem, f"{body[0]} is wider than 32 pixels")
        if bbx:
            rows = body[body.index("BITMAP") + 1:-1] if "BITMAP" in body else []
            if len(rows) != int(bbx[2]):
                faults.add(stem, f"{body[0]}: {len(rows)} bitmap rows, BBX says {bbx[2]}")
    inside = False
    for key in keys[keys.index("STARTCHAR") if "STARTCHAR" in keys else len(keys):]:
        if key == "STARTCHAR":
            inside = True
        elif key == "ENDCHAR":
            inside = False
        elif not inside and key not in ("COMMENT", "ENDFONT"):
            faults.add(stem, f"unexpected {key} between glyphs")
            break
    if "DEFAULT_CHAR" in keys:
        default = next(int(words[1]) for words in lines if words[0] == "DEFAULT_CHAR")
        if default not in encodings:
            faults.add(stem, f"DEFAULT_CHAR {default} is not in the font")


def check_cells(stem, font, faults):
    if font.height != CELL_HEIGHTS[stem]:
        faults.add(stem, f"cell height {font.height}, wanted {CELL_HEIGHTS[stem]}")
    for code, glyph in font.glyphs.items():
        box = glyph.box()
        if box and (box[1] < -font.descent or box[3] > font.ascent - 1):
            faults.add(stem, f"glyph {code} leaves its cell")
        if glyph.advance <= 0:
            faults.add(stem, f"glyph {code} has advance {glyph.advance}")
    if stem.startswith("kanal-vga"):
        for code, glyph in font.glyphs.items():
            box = glyph.box()
            if glyph.advance != 8 or (box and (box[0] < 0 or box[2] > 7)):
                faults.add(stem, f"glyph {code} is not an 8-pixel cell")


def check_widths(stem, font, faults):
    for ch, wanted in WIDTHS.get(stem, {}).items():
        advance = font.glyphs[cp437.CODE_OF[ch]].advance
        if advance != wanted:
            faults.add(stem, f"{ch!r} is {advance} wide, wanted {wanted}")
    for ch, (first, last) in INK_COLUMNS.get(stem, {}).items():
        box = font.glyphs[cp437.CODE_OF[ch]].box()
        if box is None or (box[0], box[2]) != (first, last):
            faults.add(stem, f"the ink of {ch!r} is not in columns {first}..{last}")


def check_coverage(stem, font, faults):
    for ch in NEEDS_INK[stem]:
        if not font.glyphs[cp437.CODE_OF[ch]].ink:
            faults.add(stem, f"{ch!r} has no glyph")
    if stem in FULL_COVERAGE:
        blank = [code for code in range(256) if code not in BLANK_CODES and not font.glyphs[code].ink]
        if blank:
            faults.add(stem, f"codes without a glyph: {blank}")


def pixels_at(font, code, x, y):
    """A glyph's ink on the screen when drawn with its cell's top left at (x, y)."""
    return {(x + gx, y + font.ascent - 1 - gy) for gx, gy in font.glyphs[code].ink}


def connected(pixels):
    """One piece, pixels touching by a side (a corner is not a join)."""
    pixels = set(pixels)
    if not pixels:
        return False
    todo = [next(iter(pixels))]
    seen = set(todo)
    while todo:
        x, y = todo.pop()
        for p in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if p in pixels and p not in seen:
                seen.add(p)
                todo.append(p)
    return seen == pixels


def ink_size(font, code):
    box = font.glyphs[code].box()
    return (box[2] - box[0] + 1, box[3] - box[1] + 1) if box else (0, 0)


def check_font31_symbols(font, faults):
    stem = "kanal-31"
    for code, size in ((7, (5, 7)), (18, (11, 11)), (23, (7, 7)), (24, (7, 7))):
        if ink_size(font, code) != size:
            faults.add(stem, f"glyph {code} is {ink_size(font, code)}, wanted {size}")
    for code in (13, 14):
        if ink_size(font, code)[0] < 5:
            faults.add(stem, f"glyph {code} is no ® / © sign")
    # Enter symbol: arrowhead 3 below the line, "─" 4 to its right, "┘" 10
    # to its right and 1 above the line: one connected bent arrow.
    x, y = 100, 100
    head = pixels_at(font, 7, x, y + 3)
    stroke = pixels_at(font, cp437.CODE_OF["─"], x + 4, y)
    corner = pixels_at(font, cp437.CODE_OF["┘"], x + 10, y - 1)
    if not connected(head | stroke | corner):
        faults.add(stem, "arrowhead, ─ and ┘ do not join into one Enter symbol")
    tip = min(head)
    stroke_rows = {py for _, py in stroke}
    if stroke_rows != {tip[1]} or max(py for _, py in corner) != tip[1]:
        faults.add(stem, "the ─ and ┘ of the Enter symbol are not level with the arrowhead's tip")
    if min(corner)[0] <= max(stroke)[0] - 1 or max(px for px, _ in corner) <= max(px for px, _ in stroke):
        faults.add(stem, "the ┘ of the Enter symbol does not turn up at the stroke's right end")
    # Arrow keys: frame at (x, y), arrow at (x + 2, y + 2), inside it with a margin.
    frame = pixels_at(font, 18, x, y)
    fx0, fx1 = min(p[0] for p in frame), max(p[0] for p in frame)
    fy0, fy1 = min(p[1] for p in frame), max(p[1] for p in frame)
    for code in (23, 24):
        arrow = pixels_at(font, code, x + 2, y + 2)
        inside = all(fx0 + 1 < px < fx1 - 1 and fy0 + 1 < py < fy1 - 1 for px, py in arrow)
        if not inside:
            faults.add(stem, f"arrow {code} does not sit inside the key frame with a margin")
    for code, direction in ((23, "right"), (24, "left")):
        if _points(pixels_at(font, code, 0, 0)) != direction:
            faults.add(stem, f"glyph {code} does not point {direction}")
    if _points(head) != "left":
        faults.add(stem, "glyph 7 does not point left")


def _points(pixels):
    """Which way an arrow points: its tip column holds fewer pixels than the
    column at its other end."""
    xs = [px for px, _ in pixels]
    left, right = xs.count(min(xs)), xs.count(max(xs))
    return "right" if right < left else "left" if left < right else "nowhere"


def check_box_joins(stem, font, faults):
    """Box characters meet the cells above and below in the same columns."""
    def edge_columns(ch, row):
        glyph = font.glyphs[cp437.CODE_OF[ch]]
        wanted_y = font.ascent - 1 if row == "top" else -font.descent
        return {x for x, y in glyph.ink if y == wanted_y}

    single, double = edge_columns("│", "top"), edge_columns("║", "top")
    for ch, (up, down, _, _) in boxdraw.ARMS.items():
        if stem == "kanal-32" and ch == "║":
            continue  # set to the width the texts use it at, as "parallel to"
        for weight, row in ((up, "top"), (down, "bottom")):
            wanted = {0: set(), 1: single, 2: double}[weight]
            if stem == "kanal-32" and weight == 2:
                wanted = edge_columns("╬", row)
            if edge_columns(ch, row) != wanted:
                faults.add(stem, f"{ch} does not meet the cell {'above' if row == 'top' else 'below'}")


def check_file(stem, path, faults):
    if not os.path.exists(path):
        faults.add(stem, f"{path} is missing")
        return
    with open(path, encoding="ascii") as f:
        check_structure(stem, f.read(), faults)
    font = bdf.read_bdf(path)
    for code in range(256):
        font.glyphs.setdefault(code, bdf.Glyph(0))  # reported as a structure fault
    check_cells(stem, font, faults)
    check_widths(stem, font, faults)
    check_coverage(stem, font, faults)
    if stem in ("kanal-31", "kanal-32", "kanal-34", "kanal-35"):
        check_box_joins(stem, font, faults)
    if stem == "kanal-31":
        check_font31_symbols(font, faults)


def check_fonts(directory):
    faults = Faults()
    for stem in CELL_HEIGHTS:
        check_file(stem, os.path.join(directory, stem + ".bdf"), faults)
    return faults.items


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default=os.path.join(REPO, "assets", "fonts"))
    args = parser.parse_args()
    found = check_fonts(args.dir)
    for fault in found:
        print("FAULT", fault)
    for stem in CELL_HEIGHTS:
        if not any(f.startswith(stem + ":") for f in found):
            print(f"{stem}: ok")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()

"""Tests of the font tools: python3 -m unittest discover -s tools/fonts"""

import gzip
import os
import re
import shutil
import struct
import sys
import tempfile
import unicodedata
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art  # noqa: E402
import bdf  # noqa: E402
import boxdraw  # noqa: E402
import check_fonts  # noqa: E402
import cp437  # noqa: E402
import glyphops  # noqa: E402
import make_fonts  # noqa: E402
import psf  # noqa: E402
from bdf import Glyph  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "fonts")


def glyph(picture, ascent):
    return art.glyph_from_art(picture, ascent)


def picture(g, ascent, descent):
    return "\n".join(art.art_of(g, ascent, descent))


def dedent(text):
    return "\n".join(line.strip() for line in text.strip().splitlines())


class Cp437Test(unittest.TestCase):
    def test_codes(self):
        cases = [(0x01, "☺"), (0x07, "•"), (0x0D, "♪"), (0x18, "↑"), (0x1A, "→"), (0x20, " "),
                 (0x41, "A"), (0x7F, "⌂"), (0x8E, "Ä"), (0x99, "Ö"), (0x9A, "Ü"), (0xE1, "ß"),
                 (0xEA, "Ω"), (0xE6, "µ"), (0xF9, "∙"), (0xC4, "─"), (0xD9, "┘"), (0xBA, "║")]
        for code, ch in cases:
            with self.subTest(ch=ch):
                self.assertEqual(cp437.CHARS[code], ch)
                self.assertEqual(cp437.code_of(ch), [code])

    def test_every_character_once(self):
        self.assertEqual(len(set(cp437.CHARS)), 256)


class PsfTest(unittest.TestCase):
    def write(self, data):
        path = os.path.join(tempfile.mkdtemp(), "font.psf.gz")
        with gzip.open(path, "wb") as f:
            f.write(data)
        self.addCleanup(shutil.rmtree, os.path.dirname(path))
        return path

    def test_psf1_with_unicode_table(self):
        height = 4
        bitmaps = bytearray(256 * height)
        bitmaps[65 * height:66 * height] = bytes([0x18, 0x24, 0x7E, 0x42])
        table = bytearray()
        for index in range(256):
            if index == 65:
                # "A", then a combining sequence that must not count as "B"
                table += struct.pack("<HHHH", ord("A"), 0xFFFE, ord("B"), 0x0301)
            table += struct.pack("<H", 0xFFFF)
        font = psf.read_psf(self.write(b"\x36\x04\x02" + bytes([height]) + bitmaps + table))
        self.assertEqual((font.width, font.height), (8, 4))
        self.assertEqual(font.glyph_for("A"), [0x18, 0x24, 0x7E, 0x42])
        self.assertIsNone(font.glyph_for("B"))

    def test_psf2_rows_wider_than_a_byte(self):
        width, height, count = 10, 2, 2
        rows = [0b1000000001, 0b0110000110]  # leftmost and rightmost pixels set
        glyph_bytes = b"".join((row << 6).to_bytes(2, "big") for row in rows)
        header = struct.pack("<4sIIIIIII", b"\x72\xb5\x4a\x86", 0, 32, 1, count, 4, height, width)
        table = "x".encode() + b"\xff" + "Ω".encode() + b"\xff"
        font = psf.read_psf(self.write(header + glyph_bytes + bytes(4) + table))
        self.assertEqual(font.glyph_for("x"), rows)
        self.assertEqual(font.glyph_for("Ω"), [0, 0])


class BdfTest(unittest.TestCase):
    def test_round_trip_keeps_ink_and_advance(self):
        font = bdf.Font(ascent=3, descent=2)
        font.glyphs = {
            65: Glyph(5, frozenset({(0, 2), (3, -2), (1, 0)})),
            66: Glyph(3, frozenset({(-1, 0), (9, 1)})),  # left of the pen, wider than a byte
            32: Glyph(4),
        }
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "t.bdf")
            bdf.write_bdf(font, path, "test")
            back = bdf.read_bdf(path)
            with open(path) as f:
                text = f.read()
        self.assertEqual(back.glyphs, font.glyphs)
        self.assertEqual((back.ascent, back.descent), (3, 2))
        self.assertIn("BBX 4 5 0 -2", text)
        self.assertIn("BBX 11 2 -1 0", text)


class GlyphOpsTest(unittest.TestCase):
    A = """
        ..###...
        .##.##..
        ##...##.
        #######.
        ##...##.
    """

    def test_widening(self):
        cases = [
            ("stretch doubles the middle column", lambda g: glyphops.stretched(g, 9), """
                ..####...
                .##..##..
                ##....##.
                ########.
                ##....##.
            """),
            ("pad centres the ink", lambda g: glyphops.padded(g, 10), """
                ...###....
                ..##.##...
                .##...##..
                .#######..
                .##...##..
            """),
            ("trim leaves one spacing column", lambda g: glyphops.trimmed(glyphops.shifted(g, 3)), """
                ..###...
                .##.##..
                ##...##.
                #######.
                ##...##.
            """),
            ("mirror keeps the ink box", glyphops.mirrored, """
                ..###...
                .##.##..
                ##...##.
                #######.
                ##...##.
            """),
        ]
        for name, edit, expected in cases:
            with self.subTest(name):
                self.assertEqual(picture(edit(glyph(self.A, 5)), 5, 0), dedent(expected))

    def test_stretch_prefers_a_gap_to_a_stem(self):
        n = glyph("""
            #.##.
            ##.##
            ##.##
        """, 3)
        self.assertEqual(picture(glyphops.stretched(n, 6), 3, 0), dedent("""
            #.###.
            ##..##
            ##..##
        """))

    def test_fitted_moves_ink_into_the_cell(self):
        cases = [  # (rows of ink, expected rows), y upwards from the baseline, cell ascent 3 / descent 1
            ({5, 4}, {2, 1}),
            ({-2, -1, 0}, {-1, 0, 1}),
            ({2, -1}, {2, -1}),
            ({3, 2, 1, 0, -1, -2}, {2, 1, 0, -1}),  # taller than the cell: cut below
        ]
        for rows, expected in cases:
            with self.subTest(rows=rows):
                fitted = glyphops.fitted(Glyph(2, frozenset((0, y) for y in rows)), 3, 1)
                self.assertEqual({y for _, y in fitted.ink}, expected)
                self.assertTrue(glyphops.inside_cell(fitted, 3, 1))


def arms_from_unicode_name(ch):
    """(up, down, left, right) read from the character's Unicode name."""
    words = unicodedata.name(ch).replace("BOX DRAWINGS ", "").split(" AND ")
    default = 2 if words[0].startswith("DOUBLE ") else 1
    arms = dict.fromkeys(("UP", "DOWN", "LEFT", "RIGHT"), 0)
    for part in words:
        tokens = part.split()
        weight = 2 if "DOUBLE" in tokens else 1 if "SINGLE" in tokens or "LIGHT" in tokens else default
        for token in tokens:
            for direction in {"VERTICAL": ("UP", "DOWN"), "HORIZONTAL": ("LEFT", "RIGHT")}.get(token, (token,)):
                if direction in arms:
                    arms[direction] = weight
    return arms["UP"], arms["DOWN"], arms["LEFT"], arms["RIGHT"]


class BoxDrawTest(unittest.TestCase):
    CELLS = [boxdraw.Cell(6, 10, 2, mid_row=6), boxdraw.Cell(5, 7, 1, mid_row=4),
             boxdraw.Cell(8, 12, 4, mid_row=8)]

    def test_arms_agree_with_the_unicode_names(self):
        for ch, arms in boxdraw.ARMS.items():
            with self.subTest(ch=ch):
                self.assertEqual(arms, arms_from_unicode_name(ch))

    def test_every_arm_reaches_its_edge_and_nothing_else_does(self):
        for cell in self.CELLS:
            c, m, w, h = cell.mid_col, cell.mid_row, cell.width, cell.height
            lines = {0: set(), 1: {0}, 2: {-1, 1}}
            for ch, (up, down, left, right) in boxdraw.ARMS.items():
                with self.subTest(ch=ch, width=w):
                    pixels = boxdraw.box_pixels(boxdraw.ARMS[ch], cell)
                    self.assertEqual({x - c for x, r in pixels if r == 0}, lines[up])
                    self.assertEqual({x - c for x, r in pixels if r == h - 1}, lines[down])
                    self.assertEqual({r - m for x, r in pixels if x == 0}, lines[left])
                    self.assertEqual({r - m for x, r in pixels if x == w - 1}, lines[right])

    def test_double_corner(self):
        cell = boxdraw.Cell(6, 4, 2, mid_row=2)
        pixels = boxdraw.box_pixels(boxdraw.ARMS["╔"], cell)
        self.assertEqual(picture(cell.glyph(pixels), 4, 2), dedent("""
            ......
            .#####
            .#....
            .#.###
            .#.#..
            .#.#..
        """))

    def test_shades_continue_in_the_cell_below(self):
        # The pattern repeats every two rows and the cells are of even height,
        # so the cell below starts where the next row of this one would.
        for cell in self.CELLS:
            for density in (1, 2, 3):
                pixels = boxdraw.shade_pixels(cell, density)

                def row(r):
                    return {x for x, row_of in pixels if row_of == r}
                with self.subTest(density=density, height=cell.height):
                    self.assertEqual(row(cell.height - 1), row(1))
                    self.assertEqual(row(0), row(2))
                    self.assertNotEqual(row(0), row(1))


class MakeFontsTest(unittest.TestCase):
    def test_accented_forms_follow_their_letter(self):
        self.assertEqual(sorted(make_fonts.accented_forms("a")), sorted("âäàåá"))
        self.assertEqual(sorted(make_fonts.accented_forms("U")), ["Ü"])

    def test_squashed_tail(self):
        g = glyph("""
            ##.
            .#.
            .#.
            #..
        """, 2)  # rows y = 1, 0, -1, -2
        self.assertEqual(picture(make_fonts.squashed_tail(g), 2, 2), dedent("""
            ##.
            .#.
            #..
            ...
        """))


class GeneratedFontsTest(unittest.TestCase):
    # A skipped guard guards nothing: without its tools the test fails.
    def setUp(self):
        if not (shutil.which("pcf2bdf") and os.path.isdir("/usr/share/consolefonts")):
            self.fail("needs pcf2bdf and the Debian font packages: run scripts/setup.sh --tests")

    def test_committed_fonts_are_what_the_tool_makes(self):
        with tempfile.TemporaryDirectory() as tmp:
            argv = sys.argv
            sys.argv = ["make_fonts.py", "--out", tmp]
            try:
                make_fonts.main()
            finally:
                sys.argv = argv
            for stem in check_fonts.CELL_HEIGHTS:
                with self.subTest(stem=stem):
                    with open(os.path.join(tmp, stem + ".bdf")) as new, \
                            open(os.path.join(ASSETS, stem + ".bdf")) as old:
                        self.assertEqual(new.read(), old.read(), "regenerate assets/fonts")


class CheckFontsTest(unittest.TestCase):
    """The check passes the committed fonts and catches each kind of fault."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        for stem in check_fonts.CELL_HEIGHTS:
            shutil.copy(os.path.join(ASSETS, stem + ".bdf"), self.dir)

    def edit(self, stem, edit):
        path = os.path.join(self.dir, stem + ".bdf")
        with open(path) as f:
            text = f.read()
        with open(path, "w") as f:
            f.write(edit(text))

    @staticmethod
    def glyph_block(text, code):
        return re.search(rf"STARTCHAR C{code:03d}\n.*?ENDCHAR\n", text, re.S)

    def replace_in_glyph(self, code, old, new):
        def edit(text):
            block = self.glyph_block(text, code)
            changed = re.sub(old, new, block.group(0), count=1, flags=re.S)
            return text[:block.start()] + changed + text[block.end():]
        return edit

    def test_committed_fonts_pass(self):
        self.assertEqual(check_fonts.check_fonts(self.dir), [])

    def emptied(self, code):
        return self.replace_in_glyph(code, r"BBX .*ENDCHAR", "BBX 0 0 0 0\nBITMAP\nENDCHAR")

    def test_faults_are_found(self):
        cases = [
            ("wrong width", "kanal-31", self.replace_in_glyph(ord("A"), r"DWIDTH \d+", "DWIDTH 8"),
             "'A' is 8 wide"),
            ("ink moved right", "kanal-32", self.replace_in_glyph(ord("="), r"BBX (\d+) (\d+) 0", r"BBX \1 \2 1"),
             "the ink of '=' is not in columns 0..4"),
            ("glyph above the cell", "kanal-35", self.replace_in_glyph(ord("E"), r"BBX (\d+) (\d+) (\S+) \S+",
                                                                       r"BBX \1 \2 \3 5"),
             "glyph 69 leaves its cell"),
            ("letter without ink", "kanal-32", self.emptied(0x81), "'ü' has no glyph"),
            ("symbol without ink", "kanal-34", self.emptied(0x01), "codes without a glyph: [1]"),
            ("glyph dropped", "kanal-vga14",
             lambda t: t.replace(self.glyph_block(t, 0x3F).group(0), ""),
             "ENCODING is not each of 0..255"),
            ("cell height", "kanal-34", lambda t: t.replace("FONT_DESCENT 4", "FONT_DESCENT 5"),
             "cell height 17"),
            ("Enter symbol broken", "kanal-31",
             self.replace_in_glyph(0xC4, r"BBX (\d+) 1 0 (\d+)", r"BBX \1 1 0 5"),
             "do not join"),
            ("┘ on the stroke's row in its own cell", "kanal-31",
             self.replace_in_glyph(0xD9, r"BBX (\d+) (\d+) 0 2", r"BBX \1 \2 0 3"),
             "not level"),
        ]
        for name, stem, edit, expected in cases:
            with self.subTest(name):
                self.setUp()
                self.edit(stem, edit)
                faults = check_fonts.check_fonts(self.dir)
                self.assertTrue(any(expected in f for f in faults), faults)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Builds the program's six bitmap fonts, assets/fonts/kanal-*.bdf, in CP437
code order from fonts in Debian's packages (see README.md).

    python3 tools/fonts/make_fonts.py [--out DIR]
"""

import argparse
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
import bdf  # noqa: E402
import boxdraw  # noqa: E402
import cp437  # noqa: E402
import drawn  # noqa: E402
import glyphops  # noqa: E402
import sources  # noqa: E402
from bdf import Glyph  # noqa: E402
from sources import X11_75DPI, X11_MISC, console, x11  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

ADOBE_COPYRIGHT = ("Copyright (c) 1984, 1987 Adobe Systems Incorporated. All Rights Reserved. "
                   "Copyright (c) 1988, 1991 Digital Equipment Corporation. All Rights Reserved.")
MISC_COPYRIGHT = "Public domain font.  Share and enjoy."
CONSOLE_COPYRIGHT = ("Public domain console fonts of console-setup; the VGA16 source "
                     "Copyright (c) 2000, 2001 by Dmitry Bolkhovityanov.")


class Builder:
    """One glyph per CP437 code, each taken from the first source that has it."""

    def __init__(self, ascent, descent):
        self.ascent = ascent
        self.descent = descent
        self.glyphs = {}

    def code(self, ch):
        return cp437.CODE_OF[ch]

    def glyph(self, ch):
        return self.glyphs[self.code(ch)]

    def put(self, ch, glyph):
        """Sets (or replaces) a glyph; it is moved into the cell if need be."""
        self.glyphs[self.code(ch)] = glyphops.fitted(glyph, self.ascent, self.descent)

    def missing(self):
        return [ch for code, ch in enumerate(cp437.CHARS) if code not in self.glyphs]

    def take(self, source, edit=None, only=None):
        """Fills every missing code that the source has."""
        for ch in self.missing():
            if only is not None and ch not in only:
                continue
            glyph = source.get(ch)
            if glyph is not None:
                self.put(ch, edit(glyph) if edit else glyph)

    def take_generated(self, cell, replace=False):
        """Box drawing, blocks and integral halves made for the cell."""
        for ch, glyph in boxdraw.generated_glyphs(cell).items():
            if replace or self.code(ch) not in self.glyphs:
                self.put(ch, glyph)

    def take_mirrored(self, ch, original):
        if self.code(ch) not in self.glyphs and self.code(original) in self.glyphs:
            self.put(ch, glyphops.mirrored(self.glyph(original)))

    def take_blank(self, advance):
        """The blank and the cells CP437 leaves empty (0, 255)."""
        for ch in (" ", "\0", "\u00a0"):
            self.glyphs[self.code(ch)] = Glyph(advance)


def widened(glyph, advance, how, column=None):
    if how == "stretch":
        return glyphops.stretched(glyph, advance, column)
    if how == "pad":
        return glyphops.padded(glyph, advance)
    if how == "extend":  # blank columns after the ink
        return Glyph(advance, glyph.ink)
    if how == "tighten":  # side bearing taken off the left
        return glyphops.shifted(glyph, advance - glyph.advance, advance=advance)
    raise ValueError(how)


def accented_forms(letter):
    """The CP437 letters built on `letter` (ä, á, à, â, å for "a")."""
    return [ch for ch in cp437.CHARS
            if ch != letter and ch.isalpha() and unicodedata.normalize("NFD", ch)[0] == letter]


def set_widths(builder, table):
    """Applies {character: (advance, how)}; a letter's accented forms change
    by the same amount in the same way, so "ä" keeps matching "a"."""
    for ch, (advance, how) in table.items():
        base = builder.glyph(ch)
        extra = advance - base.advance
        if extra == 0:
            continue
        column = glyphops.stretch_column(base) if how == "stretch" else None
        builder.put(ch, widened(base, advance, how, column))
        for form in accented_forms(ch):
            variant = builder.glyph(form)
            builder.put(form, widened(variant, variant.advance + extra, how, column))


def squashed_tail(glyph):
    """A two-row descender folded into one: the row under the baseline goes
    and the lowest row moves up into its place."""
    if not any(y <= -2 for _, y in glyph.ink):
        return glyph
    ink = {(x, y) for x, y in glyph.ink if y >= 0}
    ink |= {(x, y + 1) for x, y in glyph.ink if y == -2}
    return Glyph(glyph.advance, frozenset(ink))


def digits(advance, how):
    return {d: (advance, how) for d in "0123456789"}


def build_31():
    """Menus and headings: 12 rows, bold."""
    b = Builder(10, 2)
    base = sources.unicode_font(x11(X11_75DPI, "helvB10"))
    b.take(base)
    for ch, picture in drawn.FONT31_LETTERS.items():
        b.put(ch, art.glyph_from_art(picture, b.ascent))
    b.take(sources.symbol_font(x11(X11_75DPI, "symb10")), glyphops.emboldened)
    cell = boxdraw.Cell(6, 10, 2, mid_row=6)
    b.take_generated(cell)
    b.take_mirrored("⌐", "¬")
    b.take(sources.unicode_font(x11(X11_MISC, "6x12")), glyphops.trimmed)
    b.take_blank(4)
    set_widths(b, {"A": (9, "stretch"), "a": (7, "stretch"), "c": (6, "stretch"),
                   "e": (7, "stretch"), "l": (4, "pad"), "m": (10, "pad"), "n": (7, "stretch"),
                   "t": (5, "extend"), "u": (7, "stretch"), **digits(7, "pad")})
    own = {code: art.glyph_from_art(picture, b.ascent) for code, picture in drawn.FONT31.items()}
    own[13] = base.get("®")
    own[14] = base.get("©")
    for code, glyph in own.items():
        b.glyphs[code] = glyph
    # The Enter symbol draws "┘" one row higher than "─", so its stroke sits
    # one row lower in the cell and the two meet.
    lowered = boxdraw.Cell(6, 10, 2, mid_row=7)
    b.put("┘", lowered.glyph(boxdraw.box_pixels(boxdraw.ARMS["┘"], lowered)))
    return b


def build_32():
    """Labels and values: 8 rows, thin. The fixed 6 x 9 font made
    proportional and one row shorter."""
    b = Builder(7, 1)
    fixed = sources.unicode_font(x11(X11_MISC, "6x9"))
    b.take(fixed, lambda g: glyphops.trimmed(squashed_tail(g)))
    for ch, picture in drawn.FONT32.items():
        b.put(ch, art.glyph_from_art(picture, b.ascent))
    parallel = b.glyph("║")  # kept at its trimmed width: the texts use it as "parallel to"
    b.take_generated(boxdraw.Cell(5, 7, 1, mid_row=4), replace=True)
    b.put("║", parallel)
    b.take_blank(4)
    set_widths(b, {".": (4, "pad"), "u": (6, "stretch"), **digits(6, "pad")})
    # Wider still, so that values and units set side by side keep a gap.
    set_widths(b, {"=": (7, "extend"), "R": (6, "stretch"), "S": (6, "stretch"),
                   "U": (6, "stretch"), "g": (6, "stretch"), "n": (6, "stretch"), "u": (7, "pad"),
                   # A fraction bar of the worked solutions ends right before a "≥".
                   "≥": (6, "pad")})
    return b


def build_34():
    """The main-menu title: 16 rows, bold; the 14-row source gets a row above
    and below."""
    b = Builder(12, 4)
    b.take(sources.unicode_font(x11(X11_75DPI, "helvB12")))
    b.take(sources.symbol_font(x11(X11_75DPI, "symb12")), glyphops.emboldened)
    b.take_generated(boxdraw.Cell(8, 12, 4, mid_row=8))
    b.take_mirrored("⌐", "¬")
    b.take(sources.unicode_font(x11(X11_MISC, "9x15")), lambda g: glyphops.emboldened(glyphops.trimmed(g)))
    b.take_blank(8)
    set_widths(b, {"A": (9, "stretch")})
    return b


def build_35():
    """Explanatory text: 12 rows, thin."""
    b = Builder(10, 2)
    b.take(sources.unicode_font(x11(X11_75DPI, "helvR10")))
    for ch, picture in drawn.FONT35_LETTERS.items():
        b.put(ch, art.glyph_from_art(picture, b.ascent))
    b.take(sources.symbol_font(x11(X11_75DPI, "symb10")))
    b.take_generated(boxdraw.Cell(6, 10, 2, mid_row=6))
    b.take_mirrored("⌐", "¬")
    b.take(sources.unicode_font(x11(X11_MISC, "6x12")), glyphops.trimmed)
    b.take_blank(3)
    # "d" 7 puts the slash that makes a micro sign over the "u" of "um".
    set_widths(b, {"A": (8, "stretch"), "D": (7, "tighten"), "s": (6, "stretch"), "d": (7, "pad")})
    return b


def build_vga16():
    b = Builder(12, 4)
    b.take(sources.console_font(console("FullGreek-VGA16"), descent=4))
    b.take(sources.console_font(console("Uni2-VGA16"), descent=4))
    b.take_blank(8)
    return b


def build_vga14():
    b = Builder(12, 2)
    latin = sources.console_font(console("Uni2-VGA14"), descent=2)
    # The Greek set files other pictures under these (Œ for ¼, a raised dot
    # for ·, © for ⁿ).
    b.take(latin, only="¼·")
    for ch, picture in drawn.VGA14.items():
        b.put(ch, art.glyph_from_art(picture, b.ascent))
    b.take(sources.console_font(console("FullGreek-VGA14"), descent=2))
    b.take(latin)
    b.take_mirrored("⌐", "¬")
    b.take_blank(8)
    return b


# file stem: (builder, family, weight, spacing, copyright, where the glyphs come from)
FONTS = {
    "kanal-31": (build_31, "Kanal Sans", "Bold", "P", ADOBE_COPYRIGHT,
                 "xfonts-75dpi helvB10 and symb10, xfonts-base 6x12 (public domain)"),
    "kanal-32": (build_32, "Kanal Mini", "Medium", "P", MISC_COPYRIGHT,
                 "xfonts-base 6x9 (public domain)"),
    "kanal-34": (build_34, "Kanal Sans", "Bold", "P", ADOBE_COPYRIGHT,
                 "xfonts-75dpi helvB12 and symb12, xfonts-base 9x15 (public domain)"),
    "kanal-35": (build_35, "Kanal Sans", "Medium", "P", ADOBE_COPYRIGHT,
                 "xfonts-75dpi helvR10 and symb10, xfonts-base 6x12 (public domain)"),
    "kanal-vga16": (build_vga16, "Kanal VGA", "Medium", "C", CONSOLE_COPYRIGHT,
                    "console-setup-linux FullGreek-VGA16 and Uni2-VGA16"),
    "kanal-vga14": (build_vga14, "Kanal VGA", "Medium", "C", CONSOLE_COPYRIGHT,
                    "console-setup-linux FullGreek-VGA14 and Uni2-VGA14"),
}


def finished_font(builder, family, weight, spacing, copyright_text, origin):
    missing = builder.missing()
    if missing:
        raise SystemExit(f"{family}: no glyph for {''.join(missing)!r}")
    font = bdf.Font(builder.ascent, builder.descent, dict(builder.glyphs))
    mean = sum(g.advance for g in font.glyphs.values()) / len(font.glyphs)
    name = "-Kanalsim-{}-{}-R-Normal--{}-{}-75-75-{}-{}-IBM-CP437".format(
        family.replace(" ", ""), weight, font.height, font.height * 10, spacing, round(mean * 10))
    font.properties = {
        "FOUNDRY": '"Kanalsim"',
        "FAMILY_NAME": f'"{family}"',
        "WEIGHT_NAME": f'"{weight}"',
        "SLANT": '"R"',
        "SETWIDTH_NAME": '"Normal"',
        "PIXEL_SIZE": str(font.height),
        "SPACING": f'"{spacing}"',
        "CHARSET_REGISTRY": '"IBM"',
        "CHARSET_ENCODING": '"CP437"',
        "COPYRIGHT": f'"{copyright_text}"',
        "NOTICE": f'"Derived from {origin}; see LICENSES."',
        "DEFAULT_CHAR": "32",
    }
    return font, name


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "assets", "fonts"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for stem, (build, family, weight, spacing, copyright_text, origin) in FONTS.items():
        font, name = finished_font(build(), family, weight, spacing, copyright_text, origin)
        path = os.path.join(args.out, stem + ".bdf")
        bdf.write_bdf(font, path, name, comments=[
            f"{stem}: CP437 code order, generated by tools/fonts/make_fonts.py.",
            f"Derived from {origin}.",
            "Licences of the sources: assets/fonts/LICENSES."])
        print(f"{path}: {font.height} rows, {len(font.glyphs)} glyphs")


if __name__ == "__main__":
    main()

"""The Debian font files the derived fonts start from, read by character."""

import os
import subprocess
import tempfile

import bdf
import psf
from bdf import Glyph

X11_75DPI = "/usr/share/fonts/X11/75dpi"
X11_MISC = "/usr/share/fonts/X11/misc"
CONSOLE_FONTS = "/usr/share/consolefonts"

# Where a font lacks a character, a look-alike it may have instead.
ALIASES = {"►": "▶", "◄": "◀", "∙": "·", "\u00a0": " "}

# Adobe Symbol glyph names of the characters taken from the Symbol bitmaps.
SYMBOL_NAMES = {
    "alpha": "α", "Gamma": "Γ", "pi": "π", "Sigma": "Σ", "sigma": "σ",
    "tau": "τ", "Phi": "Φ", "Theta": "Θ", "Omega": "Ω", "delta": "δ",
    "infinity": "∞", "phi": "φ", "epsilon": "ε", "intersection": "∩",
    "equivalence": "≡", "greaterequal": "≥", "lessequal": "≤",
    "approxequal": "≈", "radical": "√", "club": "♣", "diamond": "♦",
    "heart": "♥", "spade": "♠", "arrowup": "↑", "arrowdown": "↓",
    "arrowright": "→", "arrowleft": "←", "arrowboth": "↔",
}


class CharSource:
    """Glyphs of one font by Unicode character, with the font's metrics."""

    def __init__(self, name, ascent, descent, glyphs):
        self.name = name
        self.ascent = ascent
        self.descent = descent
        self.glyphs = glyphs  # character -> Glyph

    def get(self, ch):
        glyph = self.glyphs.get(ch)
        if glyph is None and ch in ALIASES:
            glyph = self.glyphs.get(ALIASES[ch])
        return glyph


def read_pcf(path):
    """A PCF font through pcf2bdf, as a bdf.Font."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "font.bdf")
        subprocess.run(["pcf2bdf", "-o", out, path], check=True)
        return bdf.read_bdf(out)


def unicode_font(path):
    """An ISO 10646 encoded PCF font."""
    font = read_pcf(path)
    glyphs = {chr(code): glyph for code, glyph in font.glyphs.items() if code > 0}
    return CharSource(os.path.basename(path), font.ascent, font.descent, glyphs)


def symbol_font(path):
    """An Adobe Symbol encoded PCF font: characters found by glyph name."""
    font = read_pcf(path)
    glyphs = {ch: font.glyphs[font.names[name]]
              for name, ch in SYMBOL_NAMES.items() if name in font.names}
    return CharSource(os.path.basename(path), font.ascent, font.descent, glyphs)


def console_font(path, descent):
    """A PSF console font; every glyph is a full cell of the font's width."""
    font = psf.read_psf(path)
    ascent = font.height - descent
    glyphs = {}
    for index, chars in enumerate(font.unicode_of):
        rows = font.bitmaps[index]
        ink = frozenset((x, ascent - 1 - r)
                        for r, row in enumerate(rows)
                        for x in range(font.width) if row >> (font.width - 1 - x) & 1)
        for ch in chars:
            glyphs.setdefault(ch, Glyph(font.width, ink))
    return CharSource(os.path.basename(path), ascent, font.height - ascent, glyphs)


def x11(directory, name):
    return os.path.join(directory, name + ".pcf.gz")


def console(name):
    return os.path.join(CONSOLE_FONTS, name + ".psf.gz")

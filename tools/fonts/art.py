"""Glyphs as ASCII art: '#' is ink, '.' is paper, one string per pixel row.

Art always covers the whole cell from its top row, and its width is the
glyph's advance, so a drawing shows exactly where the glyph sits.
"""

from bdf import Glyph


def glyph_from_art(art, ascent):
    rows = [row.strip() for row in art.strip().splitlines()]
    widths = {len(row) for row in rows}
    if len(widths) != 1:
        raise ValueError(f"art rows differ in width: {sorted(widths)}")
    ink = frozenset((x, ascent - 1 - r)
                    for r, row in enumerate(rows)
                    for x, c in enumerate(row) if c == "#")
    return Glyph(widths.pop(), ink)


def art_of(glyph, ascent, descent):
    """The glyph as art rows, cell top to bottom; ink left of the pen or past
    the advance widens the picture."""
    box = glyph.box()
    x0 = min(0, box[0]) if box else 0
    x1 = max(glyph.advance - 1, box[2] if box else 0)
    return ["".join("#" if (x, y) in glyph.ink else "." for x in range(x0, x1 + 1))
            for y in range(ascent - 1, -descent - 1, -1)]

"""Edits on single glyphs. Every function returns a new Glyph."""

from bdf import Glyph


def shifted(glyph, dx=0, dy=0, advance=None):
    ink = frozenset((x + dx, y + dy) for x, y in glyph.ink)
    return Glyph(glyph.advance if advance is None else advance, ink)


def trimmed(glyph):
    """Ink moved to the pen, advance = ink width + one spacing column."""
    box = glyph.box()
    if box is None:
        return glyph
    x0, _, x1, _ = box
    return shifted(glyph, -x0, advance=x1 - x0 + 2)


def padded(glyph, advance):
    """Wider by blank columns, shared out left first so the ink stays centred."""
    extra = advance - glyph.advance
    if extra < 0:
        raise ValueError("padded() only widens")
    return shifted(glyph, (extra + 1) // 2, advance=advance)


def stretch_column(glyph):
    """The inner ink column to double when widening: few ink pixels (doubling
    a gap or a thin crossbar widens a letter without thickening its stems)
    and near the middle (so both halves of an "A" keep their slant)."""
    x0, _, x1, _ = glyph.box()
    inner = range(x0 + 1, x1) if x1 - x0 >= 2 else range(x0, x1 + 1)
    middle = (x0 + x1) / 2

    def cost(c):
        return sum(1 for x, _ in glyph.ink if x == c) + abs(c - middle)
    return min(inner, key=cost)


def stretched(glyph, advance, column=None):
    """Wider by doubling one ink column per extra pixel."""
    for _ in range(advance - glyph.advance):
        c = stretch_column(glyph) if column is None else column
        ink = {(x + 1 if x > c else x, y) for x, y in glyph.ink}
        ink |= {(c + 1, y) for x, y in glyph.ink if x == c}
        glyph = Glyph(glyph.advance + 1, frozenset(ink))
    return glyph


def mirrored(glyph):
    """Left-right mirror image within the glyph's ink box."""
    box = glyph.box()
    if box is None:
        return glyph
    x0, _, x1, _ = box
    return Glyph(glyph.advance, frozenset((x0 + x1 - x, y) for x, y in glyph.ink))


def emboldened(glyph):
    """Each ink pixel doubled to the right: the classic bitmap bold."""
    ink = glyph.ink | {(x + 1, y) for x, y in glyph.ink}
    return Glyph(glyph.advance + 1, frozenset(ink))


def without_rows_below(glyph, y_min):
    return Glyph(glyph.advance, frozenset((x, y) for x, y in glyph.ink if y >= y_min))


def fitted(glyph, ascent, descent):
    """Moved up or down just enough to lie within the cell; ink taller than
    the cell is cut at the bottom."""
    box = glyph.box()
    if box is None:
        return glyph
    _, y0, _, y1 = box
    if y1 > ascent - 1:
        glyph = shifted(glyph, dy=ascent - 1 - y1)
    elif y0 < -descent:
        glyph = shifted(glyph, dy=min(-descent - y0, ascent - 1 - y1))
    return without_rows_below(glyph, -descent)


def inside_cell(glyph, ascent, descent):
    box = glyph.box()
    return box is None or (box[1] >= -descent and box[3] <= ascent - 1)

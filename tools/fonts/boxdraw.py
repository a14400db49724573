"""Box drawing, block and integral glyphs generated for any cell size.

Every line runs to the cell edge, so the glyphs join with their neighbours
above, below and beside them, whatever the font's height.
"""

from bdf import Glyph

# Arms of each box character: weights (up, down, left, right), 1 single, 2 double.
ARMS = {
    "│": (1, 1, 0, 0), "┤": (1, 1, 1, 0), "╡": (1, 1, 2, 0), "╢": (2, 2, 1, 0),
    "╖": (0, 2, 1, 0), "╕": (0, 1, 2, 0), "╣": (2, 2, 2, 0), "║": (2, 2, 0, 0),
    "╗": (0, 2, 2, 0), "╝": (2, 0, 2, 0), "╜": (2, 0, 1, 0), "╛": (1, 0, 2, 0),
    "┐": (0, 1, 1, 0), "└": (1, 0, 0, 1), "┴": (1, 0, 1, 1), "┬": (0, 1, 1, 1),
    "├": (1, 1, 0, 1), "─": (0, 0, 1, 1), "┼": (1, 1, 1, 1), "╞": (1, 1, 0, 2),
    "╟": (2, 2, 0, 1), "╚": (2, 0, 0, 2), "╔": (0, 2, 0, 2), "╩": (2, 0, 2, 2),
    "╦": (0, 2, 2, 2), "╠": (2, 2, 0, 2), "═": (0, 0, 2, 2), "╬": (2, 2, 2, 2),
    "╧": (1, 0, 2, 2), "╨": (2, 0, 1, 1), "╤": (0, 1, 2, 2), "╥": (0, 2, 1, 1),
    "╙": (2, 0, 0, 1), "╘": (1, 0, 0, 2), "╒": (0, 1, 0, 2), "╓": (0, 2, 0, 1),
    "╫": (2, 2, 1, 1), "╪": (1, 1, 2, 2), "┘": (1, 0, 1, 0), "┌": (0, 1, 0, 1),
}

_PERPENDICULAR = {"up": ("left", "right"), "down": ("left", "right"),
                  "left": ("up", "down"), "right": ("up", "down")}


class Cell:
    """Cell size and where the lines cross: mid_row counts from the cell top."""

    def __init__(self, width, ascent, descent, mid_row, mid_col=None):
        self.width = width
        self.ascent = ascent
        self.height = ascent + descent
        self.mid_row = mid_row
        self.mid_col = (width - 1) // 2 if mid_col is None else mid_col

    def glyph(self, pixels):
        """Glyph from (column, row-from-top) pixels."""
        return Glyph(self.width, frozenset((x, self.ascent - 1 - r) for x, r in pixels))


def box_pixels(arms, cell):
    weights = dict(zip(("up", "down", "left", "right"), arms))
    pixels = set()
    for arm, weight in weights.items():
        if not weight:
            continue
        side_a, side_b = _PERPENDICULAR[arm]
        if weight == 1:
            pixels |= _arm_line(cell, arm, 0, _single_stop(weights[side_a], weights[side_b]))
        else:
            for side, other in ((side_a, side_b), (side_b, side_a)):
                offset = -1 if side in ("up", "left") else 1
                pixels |= _arm_line(cell, arm, offset, _double_stop(weights[side], weights[other]))
    return pixels


def _single_stop(weight_a, weight_b):
    # Against a double line a single arm ends at the near line where the
    # double runs through, at the far one where it turns a corner.
    if 2 in (weight_a, weight_b):
        return 1 if weight_a and weight_b else -1
    return 0


def _double_stop(weight_side, weight_other):
    # Each line of a double arm ends where it meets the perpendicular arm on
    # its own side; with none there it reaches round to the other side's line.
    if weight_side:
        return 1 if weight_side == 2 else 0
    return -1 if weight_other == 2 else 0


def _arm_line(cell, arm, offset, stop):
    """One line of an arm, from the cell edge to `stop` pixels short of the
    crossing (negative: past it)."""
    c, m = cell.mid_col, cell.mid_row
    if arm == "left":
        return {(x, m + offset) for x in range(0, c - stop + 1)}
    if arm == "right":
        return {(x, m + offset) for x in range(c + stop, cell.width)}
    if arm == "up":
        return {(c + offset, r) for r in range(0, m - stop + 1)}
    return {(c + offset, r) for r in range(m + stop, cell.height)}


def shade_pixels(cell, density):
    """░ ▒ ▓ as 1/4, 1/2 and 3/4 of the pixels, in a pattern that repeats
    every two rows so stacked cells continue it."""
    pixels = set()
    for r in range(cell.height):
        for x in range(cell.width):
            quarter = x % 4 == (2 if r % 2 == 0 else 0)
            if density == 1 and quarter or density == 3 and not quarter \
                    or density == 2 and (x + r) % 2 == 0:
                pixels.add((x, r))
    return pixels


def block_pixels(cell, ch):
    w, h = cell.width, cell.height
    rows, cols = range(h), range(w)
    if ch == "▄":
        rows = range(h // 2, h)
    elif ch == "▀":
        rows = range(0, h // 2)
    elif ch == "▌":
        cols = range(0, w // 2)
    elif ch == "▐":
        cols = range(w // 2, w)
    elif ch == "■":
        side = max(w - 2, 2)
        cols = range(1, 1 + side)
        rows = range(cell.mid_row - side // 2, cell.mid_row - side // 2 + side)
    return {(x, r) for x in cols for r in rows}


def integral_pixels(cell, ch):
    """⌠ and ⌡: halves of an integral sign that meet across two rows of text."""
    c, h = cell.mid_col, cell.height
    if ch == "⌠":
        hook = {(x, 0) for x in (c + 1, c + 2) if x < cell.width}
        return hook | {(c, r) for r in range(1, h)}
    hook = {(x, h - 1) for x in (c - 2, c - 1) if x >= 0}
    return hook | {(c, r) for r in range(0, h - 1)}


def generated_glyphs(cell):
    """Unicode character -> Glyph for all box, block and integral characters."""
    glyphs = {ch: cell.glyph(box_pixels(arms, cell)) for ch, arms in ARMS.items()}
    for density, ch in enumerate("░▒▓", start=1):
        glyphs[ch] = cell.glyph(shade_pixels(cell, density))
    for ch in "█▄▌▐▀■":
        glyphs[ch] = cell.glyph(block_pixels(cell, ch))
    for ch in "⌠⌡":
        glyphs[ch] = cell.glyph(integral_pixels(cell, ch))
    return glyphs

"""Reading and writing BDF bitmap fonts.

A glyph's ink is kept as a set of (x, y) pixels: x to the right of the pen,
y upwards from the baseline (y = 0 is the lowest row that sits on the
baseline, y = -1 the first row below it). That makes moving, widening and
merging glyphs plain set arithmetic, independent of any bounding box.
"""

from dataclasses import dataclass, field


@dataclass(frozen=True)
class Glyph:
    advance: int
    ink: frozenset = frozenset()

    def box(self):
        """(x_min, y_min, x_max, y_max) of the ink, or None when blank."""
        if not self.ink:
            return None
        xs = [x for x, _ in self.ink]
        ys = [y for _, y in self.ink]
        return min(xs), min(ys), max(xs), max(ys)


@dataclass
class Font:
    ascent: int
    descent: int
    glyphs: dict = field(default_factory=dict)   # code -> Glyph
    names: dict = field(default_factory=dict)    # glyph name -> code
    properties: dict = field(default_factory=dict)

    @property
    def height(self):
        return self.ascent + self.descent


def row_bits(width):
    """BDF rows are padded to whole bytes."""
    return (width + 7) // 8 * 8


def _ink_from_rows(rows, width, xoff, yoff):
    bits = row_bits(width)
    ink = set()
    for r, value in enumerate(rows):
        for c in range(width):
            if value >> (bits - 1 - c) & 1:
                ink.add((xoff + c, yoff + len(rows) - 1 - r))
    return frozenset(ink)


def read_bdf(path):
    """Reads a BDF file; glyphs keyed by ENCODING (entries with -1 are skipped)."""
    font = Font(ascent=0, descent=0)
    with open(path, encoding="latin-1") as f:
        lines = iter(f.read().splitlines())
    for line in lines:
        words = line.split()
        if not words:
            continue
        key = words[0]
        if key == "STARTPROPERTIES":
            for prop in lines:
                if prop.startswith("ENDPROPERTIES"):
                    break
                name, _, value = prop.partition(" ")
                font.properties[name] = value.strip()
        elif key == "STARTCHAR":
            name = line[len("STARTCHAR"):].strip()
            code, glyph = _read_glyph(lines)
            if code >= 0:
                font.glyphs[code] = glyph
                font.names[name] = code
    font.ascent = int(font.properties["FONT_ASCENT"])
    font.descent = int(font.properties["FONT_DESCENT"])
    return font


def _read_glyph(lines):
    code, advance, bbx = -1, 0, (0, 0, 0, 0)
    for line in lines:
        words = line.split()
        if not words:
            continue
        key = words[0]
        if key == "ENCODING":
            code = int(words[1])
        elif key == "DWIDTH":
            advance = int(words[1])
        elif key == "BBX":
            bbx = tuple(int(w) for w in words[1:5])
        elif key == "BITMAP":
            width, height, xoff, yoff = bbx
            rows = [int(next(lines).strip() or "0", 16) for _ in range(height)]
            ink = _ink_from_rows(rows, width, xoff, yoff)
            if next(lines).strip() != "ENDCHAR":
                raise ValueError("BITMAP longer than its BBX")
            return code, Glyph(advance, ink)
        elif key == "ENDCHAR":
            return code, Glyph(advance)
    raise ValueError("STARTCHAR without ENDCHAR")


def glyph_bbx(glyph):
    """Tight BBX (w, h, xoff, yoff) and hex rows of a glyph."""
    box = glyph.box()
    if box is None:
        return (0, 0, 0, 0), []
    x0, y0, x1, y1 = box
    width, height = x1 - x0 + 1, y1 - y0 + 1
    bits = row_bits(width)
    rows = []
    for y in range(y1, y0 - 1, -1):
        value = 0
        for x in range(x0, x1 + 1):
            if (x, y) in glyph.ink:
                value |= 1 << (bits - 1 - (x - x0))
        rows.append(f"{value:0{bits // 4}X}")
    return (width, height, x0, y0), rows


def write_bdf(font, path, font_name, comments=()):
    """Writes the font's glyphs in code order, one STARTCHAR per code."""
    box = _font_box(font)
    props = dict(font.properties)
    props["FONT_ASCENT"] = str(font.ascent)
    props["FONT_DESCENT"] = str(font.descent)
    out = ["STARTFONT 2.1"]
    out += [f"COMMENT {c}" if c else "COMMENT" for c in comments]
    out += [f"FONT {font_name}",
            f"SIZE {font.height} 75 75",
            "FONTBOUNDINGBOX {} {} {} {}".format(*box),
            f"STARTPROPERTIES {len(props)}"]
    out += [f"{k} {v}" for k, v in props.items()]
    out += ["ENDPROPERTIES", f"CHARS {len(font.glyphs)}"]
    for code in sorted(font.glyphs):
        glyph = font.glyphs[code]
        (w, h, xoff, yoff), rows = glyph_bbx(glyph)
        out += [f"STARTCHAR C{code:03d}",
                f"ENCODING {code}",
                f"SWIDTH {glyph.advance * 1000 // max(font.height, 1)} 0",
                f"DWIDTH {glyph.advance} 0",
                f"BBX {w} {h} {xoff} {yoff}",
                "BITMAP", *rows, "ENDCHAR"]
    out.append("ENDFONT")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def _font_box(font):
    boxes = [g.box() for g in font.glyphs.values() if g.ink]
    x0 = min(b[0] for b in boxes)
    x1 = max(b[2] for b in boxes)
    return x1 - x0 + 1, font.height, x0, -font.descent

"""Reading Linux console fonts (PSF1 and PSF2) with their Unicode tables."""

import gzip
import struct

PSF1_MAGIC = b"\x36\x04"
PSF1_MODE512 = 0x01
PSF1_MODEHASTAB = 0x02
PSF1_SEPARATOR, PSF1_END = 0xFFFE, 0xFFFF

PSF2_MAGIC = b"\x72\xb5\x4a\x86"
PSF2_HAS_UNICODE_TABLE = 0x01


class PsfFont:
    def __init__(self, width, height, bitmaps, unicode_of):
        self.width = width
        self.height = height
        self.bitmaps = bitmaps        # glyph index -> list of row ints, bit (width-1) leftmost
        self.unicode_of = unicode_of  # glyph index -> list of single characters it shows

    def glyph_for(self, ch):
        """Rows of the glyph that shows character ch, or None."""
        for index, chars in enumerate(self.unicode_of):
            if ch in chars:
                return self.bitmaps[index]
        return None


def read_psf(path):
    opener = gzip.open if str(path).endswith(".gz") else open
    with opener(path, "rb") as f:
        data = f.read()
    if data[:2] == PSF1_MAGIC:
        return _read_psf1(data)
    if data[:4] == PSF2_MAGIC:
        return _read_psf2(data)
    raise ValueError(f"{path}: not a PSF font")


def _rows(data, offset, count, height, row_bytes):
    glyph_size = height * row_bytes
    bitmaps = []
    for i in range(count):
        start = offset + i * glyph_size
        bitmaps.append([int.from_bytes(data[start + r * row_bytes:start + (r + 1) * row_bytes], "big")
                        for r in range(height)])
    return bitmaps


def _read_psf1(data):
    mode, height = data[2], data[3]
    count = 512 if mode & PSF1_MODE512 else 256
    bitmaps = _rows(data, 4, count, height, 1)
    unicode_of = [[] for _ in range(count)]
    if mode & PSF1_MODEHASTAB:
        pos = 4 + count * height
        for index in range(count):
            in_sequence = False  # combining sequences name no single character
            while True:
                (value,) = struct.unpack_from("<H", data, pos)
                pos += 2
                if value == PSF1_END:
                    break
                if value == PSF1_SEPARATOR:
                    in_sequence = True
                elif not in_sequence:
                    unicode_of[index].append(chr(value))
    return PsfFont(8, height, bitmaps, unicode_of)


def _read_psf2(data):
    (_, _, header_size, flags, count, glyph_size, height, width) = struct.unpack_from("<4sIIIIIII", data)
    row_bytes = (width + 7) // 8
    if glyph_size != row_bytes * height:
        raise ValueError("PSF2 glyph size does not match its width and height")
    raw = _rows(data, header_size, count, height, row_bytes)
    pad = row_bytes * 8 - width
    bitmaps = [[row >> pad for row in glyph] for glyph in raw]
    unicode_of = [[] for _ in range(count)]
    if flags & PSF2_HAS_UNICODE_TABLE:
        table = data[header_size + count * glyph_size:]
        entries = table.split(b"\xff")[:count]
        for index, entry in enumerate(entries):
            singles = entry.split(b"\xfe")[0]
            unicode_of[index] = list(singles.decode("utf-8"))
    return PsfFont(width, height, bitmaps, unicode_of)

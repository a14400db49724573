"""The 256 characters of code page 437 as the screen shows them.

Codes 1..31 and 127 are the display glyphs (smileys, card suits, arrows),
not control characters; code 0 is a blank cell.
"""

_LOW = "\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
_ASCII = "".join(chr(c) for c in range(0x20, 0x7F)) + "⌂"
_HIGH = bytes(range(0x80, 0x100)).decode("cp437")

CHARS = _LOW + _ASCII + _HIGH
assert len(CHARS) == 256

CODE_OF = {ch: code for code, ch in enumerate(CHARS)}


def code_of(text):
    """CP437 codes of a text; raises KeyError for a character outside it."""
    return [CODE_OF[ch] for ch in text]


BOX_DRAWING = range(0xB0, 0xE0)

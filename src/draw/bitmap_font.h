#pragma once
// A bitmap font of 256 glyphs in CP437 code order: compiled into the
// program from assets/fonts at build time, or read from BDF text.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

#include "platform/display.h"

namespace kanalsim {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Glyph {
    int advance = 0;       // pixels to the next glyph, spacing column included
    int width = 0;         // ink box, relative to the glyph's cell origin
    int height = 0;
    int left = 0;          // ink box left edge from the pen x
    int top = 0;           // ink box top edge from the cell top
    bool present = false;  // the font defines this code
    std::span<const std::uint32_t> rows;  // height rows; bit 31 is the leftmost pixel of the box
    constexpr bool Ink(int x, int y) const { return (rows[static_cast<std::size_t>(y)] >> (31 - x)) & 1u; }
};

class BitmapFont {
public:
    // A font over rows that outlive it: the tables compiled into the program.
    constexpr BitmapFont(int height, int ascent, const std::array<Glyph, 256>& glyphs)
        : height_(height), ascent_(ascent), glyphs_(glyphs) {}

    // Parses BDF text. Glyphs are placed by ENCODING (a CP437 code 0..255;
    // -1 and codes past 255 are skipped); the cell height is FONT_ASCENT +
    // FONT_DESCENT, or taken from FONTBOUNDINGBOX without them. Each glyph
    // needs ENCODING, DWIDTH, BBX and its BITMAP rows. Throws FontError
    // naming the line.
    //
    // A code the font lacks gets the DEFAULT_CHAR glyph when the font names
    // one (with present = false), otherwise an empty glyph: no ink, advance 0.
    static BitmapFont FromBdf(std::string_view bdf);

    int Height() const { return height_; }
    int Ascent() const { return ascent_; }
    const Glyph& GlyphFor(std::uint8_t code) const { return glyphs_[code]; }
    // Width of a CP437 text with `mode` extra pixels after each glyph.
    int TextWidth(std::string_view cp437, int mode) const {
        int width = 0;
        for (char c : cp437) width += GlyphFor(static_cast<std::uint8_t>(c)).advance + mode;
        return width;
    }

private:
    BitmapFont() = default;

    int height_ = 0;
    int ascent_ = 0;
    std::array<Glyph, 256> glyphs_{};
    // The rows of a parsed font, which its glyphs view; none for a compiled one.
    std::unique_ptr<std::uint32_t[]> own_rows_;
};

// Where a glyph may set pixels: x in [left, right), y in [top, bottom),
// and never off the screen.
struct GlyphClip {
    int left = 0, top = 0, right = kScreenWidth, bottom = kScreenHeight;
};

// Writes `colour` & 15 into the set pixels of `glyph` drawn with its pen at
// pen_x and its cell top at cell_top; other pixels keep what they had.
void DrawGlyph(Framebuffer& pixels, const Glyph& glyph, int pen_x, int cell_top, int colour,
               const GlyphClip& clip = {});

}  // namespace kanalsim

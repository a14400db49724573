#include "draw/bitmap_font.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kanalsim {

namespace {

// For each byte of a glyph row, the bytes of the eight pixels it sets, the
// leftmost pixel in the lowest byte (as a little-endian load sees them).
constexpr std::array<std::uint64_t, 256> kPixelMasks = [] {
    std::array<std::uint64_t, 256> masks{};
    for (unsigned bits = 0; bits < 256; ++bits) {
        for (unsigned i = 0; i < 8; ++i) {
            if (bits & (0x80u >> i)) masks[bits] |= std::uint64_t{0xFF} << (8 * i);
        }
    }
    return masks;
}();

// Writes the pixels of `mask` in `row` (eight from row[0]).
inline void SetEight(std::uint8_t* row, std::uint64_t mask, std::uint64_t ink) {
    std::uint64_t pixels;
    std::memcpy(&pixels, row, sizeof pixels);
    pixels = (pixels & ~mask) | (ink & mask);
    std::memcpy(row, &pixels, sizeof pixels);
}

// Calls draw(line, row) for each row from `rows` to `end`, `line` moving
// down the screen with them (and never past its last row).
template <typename DrawRow>
void ForEachRow(const std::uint32_t* rows, const std::uint32_t* end, std::uint8_t* line, DrawRow draw) {
    for (;;) {
        draw(line, *rows);
        if (++rows == end) return;
        line += kScreenWidth;
    }
}

}  // namespace

void DrawGlyph(Framebuffer& pixels, const Glyph& glyph, int pen_x, int cell_top, int colour, const GlyphClip& clip) {
    const int x0 = pen_x + glyph.left;
    const int y0 = cell_top + glyph.top;
    // The part of the ink box inside the clip, in glyph rows and columns:
    // clipped here once, so the rows below need no test per pixel.
    const int first_row = std::max(0, std::max(clip.top, 0) - y0);
    const int end_row = std::min(glyph.height, std::min(clip.bottom, kScreenHeight) - y0);
    const int first_column = std::max(0, std::max(clip.left, 0) - x0);
    const int end_column = std::min(glyph.width, std::min(clip.right, kScreenWidth) - x0);
    if (first_row >= end_row || first_column >= end_column) return;
    // 0 < end_column <= 32 and first_column < 32 here.
    const std::uint32_t columns = (~0u >> first_column) & (~0u << (32 - end_column));
    const std::uint32_t* rows = glyph.rows.data() + first_row;
    const std::uint32_t* const end = glyph.rows.data() + end_row;
    // A glyph that sets no pixel is no write.
    while ((*rows & columns) == 0) {
        if (++rows == end) return;
    }
    std::uint8_t* line = pixels.Row(y0 + static_cast<int>(rows - glyph.rows.data()));
    const auto ink = static_cast<std::uint8_t>(colour & 15);
    // Where whole groups of eight pixels fit in the screen row, they are
    // written as words; pixels outside the clip keep their value, as the
    // mask has no bits there.
    const int groups = (end_column + 7) / 8;
    if (std::endian::native == std::endian::little && x0 >= 0 && x0 + 8 * groups <= kScreenWidth) {
        const std::uint64_t ink8 = ink * 0x0101010101010101ull;
        line += x0;
        if (groups == 1) {
            ForEachRow(rows, end, line, [&](std::uint8_t* at, std::uint32_t row) {
                SetEight(at, kPixelMasks[(row & columns) >> 24], ink8);
            });
            return;
        }
        ForEachRow(rows, end, line, [&](std::uint8_t* at, std::uint32_t row) {
            for (std::uint32_t bits = row & columns; bits != 0; bits <<= 8, at += 8)
                SetEight(at, kPixelMasks[bits >> 24], ink8);
        });
        return;
    }
    // At the screen's edges: one set bit at a time, from x = max(x0, 0).
    const int skip = std::max(-x0, 0);
    ForEachRow(rows, end, line + std::max(x0, 0), [&](std::uint8_t* at, std::uint32_t row) {
        for (std::uint32_t bits = (row & columns) << skip; bits != 0;) {
            const int x = std::countl_zero(bits);
            at[x] = ink;
            bits &= ~(0x80000000u >> x);
        }
    });
}

}  // namespace kanalsim

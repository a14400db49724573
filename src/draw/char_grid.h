#pragma once
// The character cursor: 30 rows x 80 columns of 8 x 16 cells drawn with the
// adapter's 8 x 16 set. Cell (row, column) counts from 1 and has its top
// left pixel at x = 8 (column - 1), y = 16 (row - 1). Writing a cell
// replaces it: glyph in the text colour on palette entry 0 (the paper).

#include <cstdint>
#include <string_view>
#include <utility>

#include "draw/bitmap_font.h"
#include "draw/text_watch.h"
#include "platform/display.h"

namespace kanalsim {

inline constexpr int kGridRows = 30;
inline constexpr int kGridColumns = 80;

class CharGrid {
public:
    CharGrid(Framebuffer& pixels, const BitmapFont* font) : pixels_(pixels), font_(font) {}
    void SetFont(const BitmapFont* font) { font_ = font; }

    void SetColour(int colour) { colour_ = colour; }
    int Colour() const { return colour_; }

    // Moves the cursor; out-of-range values are clamped to the grid.
    void Locate(int row, int column);
    int Row() const { return row_; }
    int Column() const { return column_; }

    // Writes one CP437 code at the cursor and moves it right; past column
    // 80 it goes on at the start of the next row, and past row 30 the
    // text is dropped (the grid never scrolls; Row() is then 31 until the
    // next Locate). Every code is a glyph: control codes do not move the
    // cursor.
    void Put(std::uint8_t code);
    // Writes UTF-8 text from the cursor.
    void Print(std::string_view utf8);
    void PrintCp437(std::string_view cp437);
    // Writes a cell without moving the cursor.
    void WriteCell(int row, int column, std::uint8_t code);

    // Reports every text printed from now on (not single codes put).
    void Watch(TextWatch watch) { watch_ = std::move(watch); }

private:
    void Report(std::string_view cp437) const;

    TextWatch watch_;
    Framebuffer& pixels_;
    const BitmapFont* font_;
    int colour_ = 15;
    int row_ = 1;
    int column_ = 1;
};

}  // namespace kanalsim

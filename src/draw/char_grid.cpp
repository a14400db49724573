#include "draw/char_grid.h"

#include <algorithm>

#include "base/cp437.h"

namespace kanalsim {

namespace {
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
}  // namespace

void CharGrid::Locate(int row, int column) {
    row_ = std::clamp(row, 1, kGridRows);
    column_ = std::clamp(column, 1, kGridColumns);
}

void CharGrid::Put(std::uint8_t code) {
    if (row_ > kGridRows) return;
    WriteCell(row_, column_, code);
    // After column 80 the cursor wraps to column 1 of the next row; from row 30 that gives row 31,
    // where Put drops everything.
    if (++column_ > kGridColumns) {
        column_ = 1;
        ++row_;
    }
}

void CharGrid::Print(std::string_view utf8) {
    if (watch_) Report(Cp437FromUtf8(utf8));
    bool ok = true;
    while (!utf8.empty()) Put(TakeCp437(utf8, ok));
}

void CharGrid::PrintCp437(std::string_view cp437) {
    if (watch_) Report(cp437);
    for (char c : cp437) Put(static_cast<std::uint8_t>(c));
}

void CharGrid::Report(std::string_view cp437) const {
    watch_({kCellHeight * (row_ - 1), kCellWidth * (column_ - 1), 8, 0, cp437});
}

void CharGrid::WriteCell(int row, int column, std::uint8_t code) {
    if (row < 1 || row > kGridRows || column < 1 || column > kGridColumns) return;
    const int cell_x = kCellWidth * (column - 1);
    const int cell_y = kCellHeight * (row - 1);
    for (int y = cell_y; y < cell_y + kCellHeight; ++y) {
        std::fill_n(pixels_.Row(y) + cell_x, kCellWidth, std::uint8_t{0});
    }
    // The cell is already cleared to paper here, so without a font it is left blank.
    if (!font_) return;
    // Ink is kept inside the cell, so a wide glyph cannot mark its neighbours.
    DrawGlyph(pixels_, font_->GlyphFor(code), cell_x, cell_y, colour_,
              {cell_x, cell_y, cell_x + kCellWidth, cell_y + kCellHeight});
}

}  // namespace kanalsim

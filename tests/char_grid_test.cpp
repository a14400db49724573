// The character cursor: whole-cell writes, wrapping at column 80 and no
// scrolling past row 30.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/cp437.h"
#include "draw/char_grid.h"
#include "support/fixture_font.h"
#include "support/probe.h"

namespace kanalsim {
namespace {

// Rows and columns count from 1 but pixels from 0, hence the subtractions: cell (3, 5) begins at x
// = 32, y = 32, and the last cell (30, 80) at x = 632, y = 464.
PixelArea CellArea(int row, int column) { return {8 * (column - 1), 16 * (row - 1), 8, 16}; }

class CharGridTest : public ::testing::Test {
protected:
    // What a cell must hold: the glyph's rows in `colour`, 0 elsewhere.
    std::string ExpectedCell(std::uint8_t code, int colour) const {
        const Glyph& g = font.GlyphFor(code);
        std::string text;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The glyph's box may be smaller than the cell and offset in it, so cell
                // coordinates are shifted into glyph coordinates. The range checks come first in
                // the condition below, so Ink is asked only about pixels inside the box.
                const int gx = x - g.left, gy = y - g.top;
                const bool ink = gx >= 0 && gx < g.width && gy >= 0 && gy < g.height && g.Ink(gx, gy);
                // One hex digit per pixel and a newline per row, to compare directly with the text
                // Sketch gives for the same cell.
                text += ink ? "0123456789abcdef"[colour & 15] : '0';
            }
            text += '\n';
        }
        return text;
    }
    std::string Cell(int row, int column) const { return Sketch(*pixels, CellArea(row, column)); }

    // The grid is built on the font and the framebuffer, and members are constructed in
    // declaration order, so both must stay declared above it.
    BitmapFont font = LoadFixtureFont("adapter16.bdf");
    std::unique_ptr<Framebuffer> pixels = std::make_unique<Framebuffer>();
    CharGrid grid{*pixels, &font};
};

TEST_F(CharGridTest, WritingACellReplacesAllOfIt) {
    // Colour 9 is neither ink nor background here, so a pixel the grid leaves untouched can be
    // told from one it clears to 0.
    pixels->Fill(9);
    grid.SetColour(3);
    grid.WriteCell(3, 5, 0xDB);  // full block
    EXPECT_EQ(CountColour(*pixels, 3, CellArea(3, 5)), 128);
    grid.SetColour(14);
    grid.WriteCell(3, 5, '1');
    EXPECT_EQ(Cell(3, 5), ExpectedCell('1', 14));
    // Nothing outside the cell changed.
    EXPECT_EQ(CountColour(*pixels, 9), kScreenWidth * kScreenHeight - 128);
}

TEST(CharGridCell, AGlyphWiderThanItsCellMarksNoNeighbour) {
    // 12 pixels from 2 left of the pen: 2 columns spill left, 2 right.
    const BitmapFont font = BitmapFont::FromBdf(
        "STARTFONT 2.1\nFONT_ASCENT 12\nFONT_DESCENT 4\n"
        "STARTCHAR wide\nENCODING 1\nDWIDTH 8 0\nBBX 12 16 -2 -4\nBITMAP\n"
        "FFF0\nFFF0\n8010\n8010\nC030\nC030\nA050\nA050\n9090\n9090\n8910\n8910\n8610\n8610\nFFF0\nFFF0\n"
        "ENDCHAR\nENDFONT\n");
    Framebuffer pixels;
    pixels.Fill(9);
    CharGrid grid(pixels, &font);
    grid.SetColour(4);
    grid.WriteCell(2, 3, 1);
    const PixelArea cell = CellArea(2, 3);
    EXPECT_EQ(CountColour(pixels, 9), kScreenWidth * kScreenHeight - 128);
    // Inside the cell: the glyph's columns 2..9.
    const Glyph& g = font.GlyphFor(1);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The glyph box starts 2 pixels left of the cell, so cell column x shows glyph column
            // x + 2. Row 6, A050, has ink in columns 0, 2, 9 and 11: only 2 and 9 land in the
            // cell, at x = 0 and 7.
            const int expected = g.Ink(x + 2, y) ? 4 : 0;
            EXPECT_EQ(pixels.At(cell.x + x, cell.y + y), expected) << x << "," << y;
        }
    }
}

TEST_F(CharGridTest, CellsSitOnAnEightBySixteenRaster) {
    const std::pair<int, int> cells[] = {{1, 1}, {2, 3}, {30, 80}};
    for (const auto& [row, column] : cells) {
        // Clearing on each pass leaves one block on screen, so the ink box is that cell alone.
        pixels->Fill(0);
        grid.WriteCell(row, column, 0xDB);
        EXPECT_EQ(InkBox(*pixels, 15), CellArea(row, column)) << row << "," << column;
    }
}

TEST_F(CharGridTest, TextColourUsesTheLowFourBits) {
    // 63 is 0x3F, whose low four bits give 15.
    grid.SetColour(63);
    grid.WriteCell(1, 1, 0xDB);
    EXPECT_EQ(CountColour(*pixels, 15), 128);
}

TEST_F(CharGridTest, PutMovesRightAndWrapsAtColumn80) {
    grid.Locate(2, 79);
    grid.Print("123");
    EXPECT_EQ(Cell(2, 79), ExpectedCell('1', 15));
    EXPECT_EQ(Cell(2, 80), ExpectedCell('2', 15));
    EXPECT_EQ(Cell(3, 1), ExpectedCell('3', 15));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Column(), 2);
}

TEST_F(CharGridTest, NeverScrollsPastRow30) {
    grid.Locate(30, 79);
    grid.Print("12");
    EXPECT_EQ(Cell(30, 80), ExpectedCell('2', 15));
    // Writing column 80 of row 30 has already moved the cursor to row 31. Further characters must
    // neither draw nor advance it, so the row is still 31 after four more.
    const Framebuffer before = *pixels;
    grid.Print("345");
    grid.Put(0xDB);
    EXPECT_TRUE(*pixels == before);
    EXPECT_EQ(grid.Row(), 31);
    // Locate brings the cursor back onto the grid.
    grid.Locate(1, 1);
    grid.Put('4');
    EXPECT_EQ(Cell(1, 1), ExpectedCell('4', 15));
}

TEST_F(CharGridTest, LocateClampsToTheGrid) {
    struct Case {
        int row, column, want_row, want_column;
    };
    // Each coordinate is clamped by itself: row 0 becomes 1 while column 99 becomes 80, and a
    // position already on the grid is kept.
    for (const Case& c : {Case{0, 99, 1, 80}, Case{40, -5, 30, 1}, Case{12, 34, 12, 34}}) {
        grid.Locate(c.row, c.column);
        EXPECT_EQ(grid.Row(), c.want_row);
        EXPECT_EQ(grid.Column(), c.want_column);
    }
}

TEST_F(CharGridTest, PrintConvertsUtf8AndPrintCp437TakesCodes) {
    grid.Locate(4, 1);
    grid.Print("Ä?");
    grid.Locate(5, 1);
    grid.PrintCp437("\x8E?");
    EXPECT_EQ(Cell(4, 1), ExpectedCell(0x8E, 15));
    EXPECT_EQ(Cell(4, 2), ExpectedCell('?', 15));
    EXPECT_EQ(Cell(5, 1), Cell(4, 1));
    EXPECT_EQ(Cell(5, 2), Cell(4, 2));
    // Equal cells would also match if both were blank, so some ink is required.
    EXPECT_GT(CountColour(*pixels, 15), 0);
}

TEST_F(CharGridTest, PrintTakesMalformedUtf8AsCp437FromUtf8Does) {
    // A cut-off two-byte sequence, a stray continuation byte, a cut-off three-byte one.
    const std::string text = "\xC3(\x80" "0\xE2\x82";
    grid.Locate(6, 1);
    grid.Print(text);
    EXPECT_EQ(grid.Column(), 1 + static_cast<int>(Cp437FromUtf8(text).size()));
    grid.Locate(7, 1);
    grid.PrintCp437(Cp437FromUtf8(text));
    for (int column = 1; column <= 5; ++column) EXPECT_EQ(Cell(6, column), Cell(7, column)) << column;
    // The two rows could agree on a wrong character, so the cut-off first sequence is also checked
    // against the question mark itself.
    EXPECT_EQ(Cell(6, 1), ExpectedCell('?', 15));
}

TEST_F(CharGridTest, WriteCellLeavesTheCursorAndIgnoresCellsOffTheGrid) {
    grid.Locate(7, 7);
    grid.WriteCell(1, 1, 0xDB);
    EXPECT_EQ(grid.Row(), 7);
    EXPECT_EQ(grid.Column(), 7);
    // The four writes below each miss the grid by one row or column. They must draw nothing, not
    // be clamped to the edge as Locate does.
    const Framebuffer before = *pixels;
    grid.WriteCell(0, 1, 0xDB);
    grid.WriteCell(31, 1, 0xDB);
    grid.WriteCell(1, 0, 0xDB);
    grid.WriteCell(1, 81, 0xDB);
    EXPECT_TRUE(*pixels == before);
}

}  // namespace
}  // namespace kanalsim

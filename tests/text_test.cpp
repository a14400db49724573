// BDF fonts, TextOut and the start of the text kit.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "draw/bitmap_font.h"
#include "base/cp437.h"
#include "draw/char_grid.h"
#include "draw/font_set.h"
#include "draw/text.h"
#include "platform/headless/headless_backend.h"
#include "support/fixture_font.h"
#include "support/probe.h"

namespace kanalsim {
namespace {

// ---------------------------------------------------------------- BitmapFont

struct Placement {
    std::uint8_t code;
    // left counts from the pen and top from the cell's first row, both to the ink box.
    int advance, width, height, left, top;
};

class BitmapFontPlacement : public ::testing::TestWithParam<Placement> {};

// With ascent 10, 'A' gets 10 - (0 + 7) = 3, the comma 10 - (-2 + 3) = 9 and code 7 gets 10 - (3 +
// 3) = 4.
TEST_P(BitmapFontPlacement, InkBoxFromBbxAndAscent) {
    // prop12: ascent 10, descent 2; top = ascent - (yoff + h).
    const BitmapFont font = LoadFixtureFont("prop12.bdf");
    const Placement& p = GetParam();
    const Glyph& g = font.GlyphFor(p.code);
    EXPECT_TRUE(g.present);
    EXPECT_EQ(g.advance, p.advance);
    EXPECT_EQ(g.width, p.width);
    EXPECT_EQ(g.height, p.height);
    EXPECT_EQ(g.left, p.left);
    EXPECT_EQ(g.top, p.top);
    EXPECT_EQ(g.rows.size(), static_cast<std::size_t>(p.height));
}

INSTANTIATE_TEST_SUITE_P(BitmapFont, BitmapFontPlacement, ::testing::Values(
    Placement{'A', 6, 5, 7, 0, 3},     // BBX 5 7 0 0: sits on the baseline
    Placement{'i', 2, 1, 7, 0, 3},
    Placement{',', 3, 2, 3, 0, 9},     // BBX 2 3 0 -2: reaches into the descent
    Placement{7, 5, 3, 3, 1, 4},       // BBX 3 3 1 3: raised and moved right
    Placement{13, 5, 4, 6, 0, 3},
    Placement{0x84, 6, 5, 7, 0, 3}),
    [](const auto& case_info) {
        // Test names may hold only letters, digits and underscores, so the code is written in hex:
        // the comma becomes "Code2C".
        char name[16];
        std::snprintf(name, sizeof name, "Code%02X", static_cast<unsigned>(case_info.param.code));
        return std::string(name);
    });

TEST(BitmapFont, ReadsFixtureMetricsAndRows) {
    const BitmapFont font = LoadFixtureFont("prop12.bdf");
    EXPECT_EQ(font.Height(), 12);
    EXPECT_EQ(font.Ascent(), 10);
    const Glyph& a = font.GlyphFor('A');
    // A row is a 32-bit mask whose top bit is the leftmost pixel, so the five columns .###. are
    // 01110 at the top, 0x70000000.
    EXPECT_EQ(a.rows[0], 0x70000000u);  // .###.
    EXPECT_EQ(a.rows[3], 0xF8000000u);  // #####
    EXPECT_FALSE(a.Ink(0, 0));
    EXPECT_TRUE(a.Ink(1, 0));
    EXPECT_TRUE(a.Ink(4, 6));
    const Glyph& comma = font.GlyphFor(',');
    EXPECT_TRUE(comma.Ink(0, 2));
    EXPECT_FALSE(comma.Ink(1, 2));
    // A glyph without ink still counts as present and moves the pen, unlike a missing code, whose
    // advance is 0.
    const Glyph& space = font.GlyphFor(' ');
    EXPECT_TRUE(space.present);
    EXPECT_EQ(space.advance, 4);
    EXPECT_EQ(space.height, 0);
}

TEST(BitmapFont, SkipsEncodingsOutsideCp437AndLeavesMissingCodesEmpty) {
    // The fixture also holds glyphs with ENCODING -1 and 300 (300 & 255 is ',').
    const BitmapFont font = LoadFixtureFont("prop12.bdf");
    EXPECT_EQ(font.GlyphFor(',').rows.size(), 3u);
    EXPECT_EQ(font.GlyphFor(',').advance, 3);
    int present = 0;
    // The seven are the six codes of the placement cases and the space. A reader that cut 300 down
    // to 8 bits would overwrite the comma, which the checks above would notice.
    for (int code = 0; code < 256; ++code) present += font.GlyphFor(static_cast<std::uint8_t>(code)).present;
    EXPECT_EQ(present, 7);
    const Glyph& missing = font.GlyphFor('B');
    EXPECT_FALSE(missing.present);
    EXPECT_EQ(missing.advance, 0);
    EXPECT_EQ(missing.height, 0);
}

// The mode is added once per character, the last one and missing ones included: "AB" in mode 1 is
// 6 + 1 for 'A' and 0 + 1 for 'B'.
TEST(BitmapFont, TextWidthSumsAdvancesAndMode) {
    const BitmapFont font = LoadFixtureFont("prop12.bdf");
    EXPECT_EQ(font.TextWidth("AiA", 0), 6 + 2 + 6);
    EXPECT_EQ(font.TextWidth("AiA", 1), 7 + 3 + 7);
    EXPECT_EQ(font.TextWidth("AB", 1), 7 + 1);  // 'B' is missing: advance 0
    EXPECT_EQ(font.TextWidth("\r\x84", 0), 5 + 6);
    EXPECT_EQ(font.TextWidth("", 1), 0);
}

// The box is 14 high and starts 3 below the baseline, so the ascent is 14 - 3 = 11. The glyph's
// single row then lies at 11 - (-3 + 1) = 13.
TEST(BitmapFont, BoundingBoxStandsInForMissingAscentAndDescent) {
    const BitmapFont font = BitmapFont::FromBdf(
        "STARTFONT 2.1\nFONTBOUNDINGBOX 8 14 0 -3\nCHARS 1\n"
        "STARTCHAR A\nENCODING 65\nDWIDTH 8 0\nBBX 1 1 0 -3\nBITMAP\n80\nENDCHAR\nENDFONT\n");
    EXPECT_EQ(font.Height(), 14);
    EXPECT_EQ(font.Ascent(), 11);
    EXPECT_EQ(font.GlyphFor('A').top, 13);  // the bottom row of the cell
}

// The height is 12 + 4 = 16 and not the box's 14. The font holds no glyph at all, which is
// accepted.
TEST(BitmapFont, PropertiesWinOverBoundingBox) {
    const BitmapFont font = BitmapFont::FromBdf(
        "STARTFONT 2.1\nFONTBOUNDINGBOX 8 14 0 -3\nSTARTPROPERTIES 2\nFONT_ASCENT 12\nFONT_DESCENT 4\n"
        "ENDPROPERTIES\nENDFONT\n");
    EXPECT_EQ(font.Height(), 16);
    EXPECT_EQ(font.Ascent(), 12);
}

TEST(BitmapFont, DefaultCharStandsInForMissingCodes) {
    const BitmapFont font = BitmapFont::FromBdf(
        "STARTFONT 2.1\nFONT_ASCENT 8\nFONT_DESCENT 2\nDEFAULT_CHAR 63\n"
        "STARTCHAR question\nENCODING 63\nDWIDTH 5 0\nBBX 2 1 0 0\nBITMAP\nC0\nENDCHAR\nENDFONT\n");
    const Glyph& stand_in = font.GlyphFor(200);
    EXPECT_FALSE(stand_in.present);
    EXPECT_EQ(stand_in.advance, 5);
    ASSERT_EQ(stand_in.rows.size(), 1u);
    EXPECT_EQ(stand_in.rows[0], 0xC0000000u);
    EXPECT_TRUE(font.GlyphFor('?').present);
}

// The lines end in CR LF here, so the reader must also cope with the extra CR. The narrow glyph is
// 3 pixels wide: its row FF keeps the top three bits, 0xE0, and the five padding bits are cleared.
TEST(BitmapFont, RowsAreLeftAlignedUpTo32PixelsAndPaddingIsDropped) {
    const BitmapFont font = BitmapFont::FromBdf(
        "STARTFONT 2.1\r\nFONT_ASCENT 2\r\nFONT_DESCENT 0\r\n"
        "STARTCHAR wide\r\nENCODING 1\r\nDWIDTH 33 0\r\nBBX 32 1 0 1\r\nBITMAP\r\n80000001\r\nENDCHAR\r\n"
        "STARTCHAR narrow\r\nENCODING 2\r\nDWIDTH 4 0\r\nBBX 3 1 0 0\r\nBITMAP\r\nFF\r\nENDCHAR\r\n"
        "ENDFONT\r\n");
    const Glyph& wide = font.GlyphFor(1);
    EXPECT_TRUE(wide.Ink(0, 0));
    EXPECT_FALSE(wide.Ink(1, 0));
    EXPECT_TRUE(wide.Ink(31, 0));
    EXPECT_EQ(font.GlyphFor(2).rows[0], 0xE0000000u);
}

struct BadFont {
    const char* name;
    std::string bdf;
    // Counted from 1.
    int line;  // the line the error must name
};

// Without a FontError the returned text contains no line number, so the caller's search fails and
// prints it. Exceptions of other types pass through and fail the test themselves.
std::string FontErrorOf(const std::string& bdf) {
    try {
        BitmapFont::FromBdf(bdf);
    } catch (const FontError& e) {
        return e.what();
    }
    return "no FontError";
}

class BitmapFontErrors : public ::testing::TestWithParam<BadFont> {};

TEST_P(BitmapFontErrors, ThrowNamingTheLine) {
    const std::string message = FontErrorOf(GetParam().bdf);
    EXPECT_NE(message.find("line " + std::to_string(GetParam().line) + ":"), std::string::npos) << message;
}

// Lines 1-3; a glyph then runs from line 4.
const std::string kHead = "STARTFONT 2.1\nFONT_ASCENT 8\nFONT_DESCENT 2\n";
std::string Glyph65(const std::string& bbx, const std::string& rows) {
    return "STARTCHAR A\nENCODING 65\nDWIDTH 6 0\n" + bbx + "\nBITMAP\n" + rows + "ENDCHAR\n";
}
const std::string kGoodGlyph = Glyph65("BBX 2 2 0 0", "C0\nC0\n");  // lines 4-11

INSTANTIATE_TEST_SUITE_P(BitmapFont, BitmapFontErrors, ::testing::Values(
    BadFont{"NoStartFont", "STARTFONX 2.1\nENDFONT\n", 1},
    BadFont{"BadNumber", kHead + Glyph65("BBX 2 x 0 0", "C0\nC0\n") + "ENDFONT\n", 7},
    BadFont{"NumberWithJunk", "STARTFONT 2.1\nFONT_ASCENT 8a\n", 2},
    BadFont{"MissingBbx", kHead + "STARTCHAR A\nENCODING 65\nDWIDTH 6 0\nBITMAP\nENDCHAR\nENDFONT\n", 7},
    BadFont{"MissingEncoding", kHead + "STARTCHAR A\nDWIDTH 6 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\nENDFONT\n", 7},
    BadFont{"MissingDwidth", kHead + "STARTCHAR A\nENCODING 65\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\nENDFONT\n", 7},
    BadFont{"TooFewRows", kHead + Glyph65("BBX 2 3 0 0", "C0\nC0\n") + "ENDFONT\n", 11},
    BadFont{"TooManyRows", kHead + Glyph65("BBX 2 1 0 0", "C0\nC0\n") + "ENDFONT\n", 10},
    BadFont{"WiderThan32", kHead + Glyph65("BBX 33 2 0 0", "C0\nC0\n") + "ENDFONT\n", 7},
    BadFont{"RowsAboveCell", kHead + Glyph65("BBX 2 2 0 7", "C0\nC0\n") + "ENDFONT\n", 7},
    BadFont{"RowsBelowCell", kHead + Glyph65("BBX 2 2 0 -3", "C0\nC0\n") + "ENDFONT\n", 7},
    BadFont{"BadHexDigit", kHead + Glyph65("BBX 2 2 0 0", "C0\nCG\n") + "ENDFONT\n", 10},
    BadFont{"RowTooShort", kHead + Glyph65("BBX 9 2 0 0", "FF80\nFF\n") + "ENDFONT\n", 10},
    BadFont{"RowOver32Pixels", kHead + Glyph65("BBX 2 2 0 0", "C0\n123456789\n") + "ENDFONT\n", 10},
    BadFont{"NoMetrics", "STARTFONT 2.1\nCHARS 1\n" + kGoodGlyph + "ENDFONT\n", 3},
    BadFont{"SecondGlyphSameCode", kHead + kGoodGlyph + kGoodGlyph + "ENDFONT\n", 13},
    BadFont{"NoEndChar", kHead + "STARTCHAR A\nENCODING 65\nSTARTCHAR B\n", 6},
    BadFont{"NegativeEncoding", kHead + "STARTCHAR A\nENCODING -5\n", 5},
    BadFont{"DefaultCharMissing", "STARTFONT 2.1\nFONT_ASCENT 8\nFONT_DESCENT 2\nDEFAULT_CHAR 66\n" + kGoodGlyph + "ENDFONT\n", 4},
    BadFont{"NoEndFont", kHead + kGoodGlyph, 11}),
    [](const ::testing::TestParamInfo<BadFont>& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- TextOut

class TextOut : public ::testing::Test {
protected:
    // Number 30 goes in as a registered font, 2 and 8 as adapter fonts; the kit refuses a number
    // given to the wrong one of the two calls.
    TextOut() {
        kit.RegisterFont(30, &prop);
        kit.SetAdapterFont(2, &adapter14);
        kit.SetAdapterFont(8, &adapter16);
    }

    // Set pixels of a glyph, counted from its rows.
    static int InkCount(const Glyph& g) {
        int count = 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) count += g.Ink(x, y);
        return count;
    }

    // The kit is given the addresses of these fonts, so they are declared before it and outlive
    // it.
    BitmapFont prop = LoadFixtureFont("prop12.bdf");
    BitmapFont adapter14 = LoadFixtureFont("adapter14.bdf");
    BitmapFont adapter16 = LoadFixtureFont("adapter16.bdf");
    std::unique_ptr<Framebuffer> pixels = std::make_unique<Framebuffer>();
    TextKit kit{*pixels};
};

// TextOut takes the row before the column: y 50, x 100. With top 3 the ink of 'A' begins at y 53,
// and PixelArea lists x, y, width, height.
TEST_F(TextOut, GlyphSitsBelowTheCellTopLeft) {
    kit.TextOut(50, 100, 14, 30, 0, "A");
    EXPECT_EQ(InkBox(*pixels, 14), (PixelArea{100, 53, 5, 7}));
    EXPECT_EQ(Sketch(*pixels, {100, 53, 5, 7}),
              "0eee0\n"
              "e000e\n"
              "e000e\n"
              "eeeee\n"
              "e000e\n"
              "e000e\n"
              "e000e\n");
    // The comma's top is 9, so its ink begins at y 59. The search starts at x 200 to leave out the
    // 'A' already on the screen.
    kit.TextOut(50, 200, 14, 30, 0, ",");
    EXPECT_EQ(InkBox(*pixels, 14, Corners(200, 0, 639, 479)), (PixelArea{200, 59, 2, 3}));
}

struct Advance {
    const char* name;
    int font;
    int mode;
    std::string text;
    std::vector<int> offsets;  // where each glyph's pen is, from x
};

class TextOutAdvance : public TextOut, public ::testing::WithParamInterface<Advance> {};

// The whole screens are compared, so a stray pixel anywhere fails the test as well as a wrong pen
// position.
TEST_P(TextOutAdvance, GlyphsFollowAtTheirAdvance) {
    const Advance& a = GetParam();
    kit.TextOutCp437(100, 40, 12, a.font, a.mode, a.text);
    // The same glyphs drawn one by one at the pen positions they should get.
    Framebuffer expected;
    TextKit reference(expected);
    reference.RegisterFont(30, &prop);
    reference.SetAdapterFont(2, &adapter14);
    reference.SetAdapterFont(8, &adapter16);
    // Single characters are drawn in mode 0, so the spacing comes from the offsets alone and not
    // from the code under test.
    for (std::size_t i = 0; i < a.text.size(); ++i)
        reference.TextOutCp437(100, 40 + a.offsets[i], 12, a.font, 0, a.text.substr(i, 1));
    EXPECT_TRUE(*pixels == expected);
    // Two blank screens would be equal too; this makes sure that something was drawn.
    EXPECT_GT(CountColour(*pixels, 12), 0);
}

// In mode 1 'A' moves the pen 6 + 1 = 7 and 'i' 2 + 1 = 3, which gives 0, 7, 10. The missing 'B'
// adds only the 1, so the next glyph stands at 8. The adapter fonts step 8 columns whatever the
// mode or DWIDTH says.
INSTANTIATE_TEST_SUITE_P(TextOut, TextOutAdvance, ::testing::Values(
    Advance{"Mode0", 30, 0, "AiA", {0, 6, 8}},
    Advance{"Mode1AddsAColumn", 30, 1, "AiA", {0, 7, 10}},
    Advance{"MissingGlyphAdvancesOnlyMode", 30, 1, "ABA", {0, 7, 8}},
    Advance{"ControlCodesAreGlyphs", 30, 0, "\a\r\x84", {0, 5, 10}},
    Advance{"Adapter14IgnoresModeAndDwidth", 2, 14, "AiA", {0, 8, 16}},
    Advance{"Adapter16IgnoresMode", 8, 1, "12", {0, 8}}),
    [](const ::testing::TestParamInfo<Advance>& param) { return std::string(param.param.name); });

TEST_F(TextOut, ControlCodesShowTheirOwnGlyphs) {
    // Enter (13) is the note glyph, not a line break.
    kit.TextOut(20, 10, 9, 30, 0, "\r");
    EXPECT_EQ(InkBox(*pixels, 9), (PixelArea{10, 23, 4, 6}));
    EXPECT_EQ(CountColour(*pixels, 9), InkCount(prop.GlyphFor(13)));
    // The pictures written as UTF-8 select the same glyphs.
    Framebuffer pictures;
    // The note sign is the CP437 picture of code 13, so both ways of writing it must end at the
    // same glyph.
    TextKit picture_kit(pictures);
    picture_kit.RegisterFont(30, &prop);
    picture_kit.TextOut(20, 10, 9, 30, 0, "♪");
    EXPECT_TRUE(*pixels == pictures);
}

// 63 & 15 is 15 and 18 & 15 is 2, so neither value is rejected or limited to the highest colour.
TEST_F(TextOut, ColourUsesTheLowFourBits) {
    kit.TextOut(10, 10, 63, 30, 0, "A");
    kit.TextOut(10, 30, 18, 30, 0, "A");
    EXPECT_EQ(CountColour(*pixels, 15), InkCount(prop.GlyphFor('A')));
    EXPECT_EQ(CountColour(*pixels, 2), InkCount(prop.GlyphFor('A')));
}

TEST_F(TextOut, OnlySetPixelsAreWrittenSoTextsOverlay) {
    pixels->Fill(9);
    // The ink starts at y 10 + 3 = 13 and x 20, so the three pixels checked below are columns 1, 2
    // and 0 of the first ink row.
    kit.TextOut(10, 20, 4, 30, 0, "A");
    kit.TextOut(10, 20, 2, 30, 0, "ä");  // over A: the later colour on top
    // Row 0 of the ink: A is .###., ä is .#.#.
    EXPECT_EQ(pixels->At(21, 13), 2);  // both
    EXPECT_EQ(pixels->At(22, 13), 4);  // A only
    EXPECT_EQ(pixels->At(20, 13), 9);  // neither: the paper stays
    EXPECT_EQ(CountColour(*pixels, 2), InkCount(prop.GlyphFor(0x84)));
}

// This works because a text touches only its glyph pixels and the paper has a single colour. The
// check between the two calls proves that the first one changed the screen, without which the last
// check would mean nothing.
TEST_F(TextOut, DrawingAgainInPaperColourErases) {
    pixels->Fill(1);
    const Framebuffer before = *pixels;
    kit.TextOut(200, 300, 14, 30, 1, "Aä,\a");
    EXPECT_FALSE(*pixels == before);
    kit.TextOut(200, 300, 1, 30, 1, "Aä,\a");
    EXPECT_TRUE(*pixels == before);
}

struct Edge {
    const char* name;
    int x, y;
    int visible_columns;  // of the glyph box, from its left; -1 for all
    int visible_rows;     // from its top; -1 for all
    bool right_side;      // the visible part is the glyph's right side
};

class TextOutClipping : public TextOut, public ::testing::WithParamInterface<Edge> {};

// The expected count comes from the glyph's own ink, limited to the columns and rows that should
// stay. Counting over the whole screen also catches pixels that wrap to the other side, since they
// would raise the total.
TEST_P(TextOutClipping, OffScreenPixelsAreDropped) {
    const Edge& e = GetParam();
    kit.TextOut(e.y, e.x, 14, 30, 0, "A");
    const Glyph& a = prop.GlyphFor('A');
    int expected = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const bool column_shown = e.visible_columns < 0 ||
                                      (e.right_side ? x >= a.width - e.visible_columns : x < e.visible_columns);
            // With a negative y the top of the glyph is cut off, so visible_rows then counts from
            // the bottom: 4 of 7 rows are rows 3 to 6.
            const bool row_shown = e.visible_rows < 0 || (e.y < 0 ? y >= a.height - e.visible_rows : y < e.visible_rows);
            expected += column_shown && row_shown && a.Ink(x, y);
        }
    }
    EXPECT_EQ(CountColour(*pixels, 14), expected) << Sketch(*pixels, Corners(0, 0, 7, 15));
}

// At x -3 the five columns cover -3 to 1, so the two rightmost show. At x 637 they cover 637 to
// 641, and the first three show.
INSTANTIATE_TEST_SUITE_P(TextOut, TextOutClipping, ::testing::Values(
    Edge{"Left", -3, 100, 2, -1, true},
    Edge{"RightDoesNotWrapIntoNextRow", 637, 100, 3, -1, false},
    Edge{"Top", 50, -6, -1, 4, false},      // ink at y -3..3: its last 4 rows show
    Edge{"Bottom", 50, 475, -1, 2, false},  // ink at y 478..484: its first 2 rows show
    Edge{"FarOff", -5000, 9000, 0, 0, false}),
    [](const ::testing::TestParamInfo<Edge>& param) { return std::string(param.param.name); });

// An unknown number, negative or large, is ignored when drawing, but registering a font under a
// number of the wrong kind throws.
TEST_F(TextOut, UnknownFontDrawsNothing) {
    kit.TextOut(10, 10, 14, 31, 0, "A");
    kit.TextOut(10, 10, 14, 3, 0, "A");
    kit.TextOut(10, 10, 14, -1, 0, "A");
    kit.TextOut(10, 10, 14, 999, 0, "A");
    EXPECT_EQ(CountColour(*pixels, 14), 0);
    EXPECT_THROW(kit.RegisterFont(8, &prop), std::invalid_argument);
    EXPECT_THROW(kit.SetAdapterFont(30, &prop), std::invalid_argument);
}

struct Utf8Case {
    const char* name;
    std::string text;
};

class TextOutUtf8 : public ::testing::TestWithParam<Utf8Case> {};

// The fonts are loaded once and shared by all cases. The test holds TextOut's own decoding against
// Cp437FromUtf8, so both must replace bad bytes in the same way and in the same number, or the
// following glyphs would shift.
TEST_P(TextOutUtf8, DrawsWhatItsCp437TextDraws) {
    // The real running-text font: it has '?', so a bad sequence shows.
    static const FontSet fonts = FontSet::LoadEmbedded();
    const std::string& text = GetParam().text;
    const std::string cp437 = Cp437FromUtf8(text);
    // Each call draws on a fresh screen with the same position, font and mode, so only the form of
    // the text differs. The screen is returned by pointer and outlives the kit that drew on it.
    auto drawn = [&](bool utf8) {
        auto pixels = std::make_unique<Framebuffer>();
        TextKit kit(*pixels);
        kit.RegisterFont(35, fonts.Registered(35));
        if (utf8) {
            kit.TextOut(100, 20, 14, 35, 1, text);
        } else {
            kit.TextOutCp437(100, 20, 14, 35, 1, cp437);
        }
        return pixels;
    };
    const auto from_utf8 = drawn(true);
    const auto from_cp437 = drawn(false);
    EXPECT_TRUE(*from_utf8 == *from_cp437) << Sketch(*from_utf8, {20, 100, 80, 12});
    EXPECT_GT(CountColour(*from_utf8, 14), 0);
}

// Some literals are split because a hex escape takes every hex digit that follows: "\x80b" would
// be read as one escape and not as a byte and the letter b. C0 AF is a two-byte form of '/', and
// ED A0 80 encodes the surrogate U+D800; neither is valid UTF-8.
INSTANTIATE_TEST_SUITE_P(TextOut, TextOutUtf8, ::testing::Values(
    Utf8Case{"Ascii", "Ua=12V"},
    Utf8Case{"Umlauts", "Übergänge ß"},
    Utf8Case{"AliasesForCp437Glyphs", "βµΩ"},
    Utf8Case{"NoCp437Code", "5€"},
    Utf8Case{"FourBytes", "a\xF0\x9F\x98\x80" "b"},
    Utf8Case{"CutOffAtTheEnd", "a\xC3"},
    Utf8Case{"BadContinuation", "a\xC3(b"},
    Utf8Case{"StrayContinuations", "\x80\x80" "A"},
    Utf8Case{"Overlong", "a\xC0\xAF" "b"},
    Utf8Case{"Surrogate", "a\xED\xA0\x80" "b"},
    Utf8Case{"CutOffThreeBytes", "a\xE2\x82"}),
    [](const ::testing::TestParamInfo<Utf8Case>& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- DrawGlyph

// What DrawGlyph must write, one pixel at a time.
void DrawGlyphByPixel(Framebuffer& pixels, const Glyph& g, int pen_x, int cell_top, int colour,
                      const GlyphClip& clip) {
    for (int gy = 0; gy < g.height; ++gy) {
        for (int gx = 0; gx < g.width; ++gx) {
            const int x = pen_x + g.left + gx, y = cell_top + g.top + gy;
            // The right and bottom edges are exclusive, so a clip with left equal to or beyond
            // right lets no pixel through.
            const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            // The clip may be larger than the screen, so the screen's own limits are checked as
            // well before Set is called.
            if (g.Ink(gx, gy) && inside && Framebuffer::Contains(x, y)) pixels.Set(x, y, colour);
        }
    }
}

// Glyphs whose rows test each bit of the mask: 32 pixels wide, odd widths,
// a box left of the pen.
const BitmapFont& MaskFont() {
    // Built on the first call and kept, so references to its glyphs stay valid. With ascent 14 the
    // tall glyph has top 14 - (-2 + 16) = 0 and fills the cell's 16 rows. The odd one starts 3
    // columns left of its pen.
    static const BitmapFont font = BitmapFont::FromBdf(
        "STARTFONT 2.1\nFONT_ASCENT 14\nFONT_DESCENT 2\n"
        "STARTCHAR wide\nENCODING 1\nDWIDTH 33 0\nBBX 32 4 0 2\nBITMAP\n"
        "FFFFFFFF\n80000001\nA5C3F00F\n7FFFFFFE\nENDCHAR\n"
        "STARTCHAR odd\nENCODING 2\nDWIDTH 14 0\nBBX 13 3 -3 0\nBITMAP\nFFF8\nA550\n0008\nENDCHAR\n"
        "STARTCHAR dot\nENCODING 3\nDWIDTH 2 0\nBBX 1 1 0 8\nBITMAP\n80\nENDCHAR\n"
        "STARTCHAR tall\nENCODING 4\nDWIDTH 8 0\nBBX 8 16 0 -2\nBITMAP\n"
        "81\n42\n24\n18\n18\n24\n42\n81\n81\n42\n24\n18\n18\n24\n42\nFF\nENDCHAR\nENDFONT\n");
    return font;
}

struct ClipCase {
    const char* name;
    GlyphClip clip;
};

// GoogleTest finds this by its name and argument type, so it must stay in the namespace of
// ClipCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class DrawGlyphClip : public ::testing::TestWithParam<ClipCase> {};

// Compares DrawGlyph with the plain pixel loop over the same pens in the same order, so
// overlapping glyphs cover each other alike on both screens. For the 32-pixel glyph, pen 608 is
// the last that fits and 609 loses one column; at -31 only its last column is left.
TEST_P(DrawGlyphClip, WritesTheSamePixelsAsOneAtATime) {
    const GlyphClip& clip = GetParam().clip;
    // Pens around every edge of the screen and the clip, for each glyph.
    std::vector<int> xs = {-5000, -40, -36, -33, -32, -31, -20, -1, 0, 1, 2, 317, 600, 607, 608, 609,
                           620, 626, 627, 630, 638, 639, 640, 643, 672, 9000};
    std::vector<int> ys = {-5000, -17, -16, -15, -8, -1, 0, 1, 230, 463, 464, 465, 470, 476, 479, 480, 9000};
    // Offsets from -34 to 2 carry the widest glyph, 32 pixels, from wholly before an edge to
    // wholly past it. The rows below do the same for 16 rows with -17 to 1.
    for (int edge : {clip.left, clip.right}) for (int d = -34; d <= 2; d += 3) xs.push_back(edge + d);
    for (int edge : {clip.top, clip.bottom}) for (int d = -17; d <= 1; d += 2) ys.push_back(edge + d);
    for (int code = 1; code <= 4; ++code) {
        const Glyph& g = MaskFont().GlyphFor(static_cast<std::uint8_t>(code));
        auto drawn = std::make_unique<Framebuffer>();
        auto expected = std::make_unique<Framebuffer>();
        drawn->Fill(3);
        expected->Fill(3);
        // Each pen in its own colour, so a glyph drawn at the wrong pen shows.
        int colour = 0;
        for (int x : xs) {
            for (int y : ys) {
                // Runs through 1 to 15 and then starts at 1 again, so colour 0 does not occur.
                colour = colour % 15 + 1;
                // DrawGlyph gets the colour plus 16 while the pixel loop gets it plain, so the
                // screens match only if the higher bits are dropped.
                DrawGlyph(*drawn, g, x, y, colour + 16, clip);
                DrawGlyphByPixel(*expected, g, x, y, colour, clip);
            }
        }
        EXPECT_TRUE(*drawn == *expected) << "glyph " << code;
    }
}

// The clip's values are left, top, right, bottom. "Cell" is 8 by 16 pixels, "OneColumn" covers x
// 321 alone, and the last two must let nothing through.
INSTANTIATE_TEST_SUITE_P(DrawGlyph, DrawGlyphClip, ::testing::Values(
    ClipCase{"Screen", {}},
    ClipCase{"Cell", {104, 208, 112, 224}},
    ClipCase{"LargerThanTheScreen", {-50, -60, 700, 600}},
    ClipCase{"BottomRightCorner", {610, 470, 700, 500}},
    ClipCase{"OneColumn", {321, 0, 322, 480}},
    ClipCase{"Empty", {200, 200, 200, 300}},
    ClipCase{"Inverted", {300, 300, 200, 200}}),
    [](const ::testing::TestParamInfo<ClipCase>& param) { return std::string(param.param.name); });

// Changes() must stand still when no pixel is set, so a caller comparing it sees no change from a
// glyph that is wholly cut off. At pen -33 the 32 columns end at x -2; at pen 100 they begin
// exactly on the clip's exclusive right edge.
TEST(DrawGlyph, AGlyphThatSetsNoPixelIsNoWrite) {
    const Glyph& wide = MaskFont().GlyphFor(1);
    Framebuffer pixels;
    const std::uint64_t before = pixels.Changes();
    DrawGlyph(pixels, wide, -33, 100, 5);        // left of the screen
    DrawGlyph(pixels, wide, 100, 100, 5, {0, 0, 100, 480});  // right of the clip
    DrawGlyph(pixels, MaskFont().GlyphFor(' '), 100, 100, 5);  // no glyph
    EXPECT_EQ(pixels.Changes(), before);
    // Column 31 lands on x -31 + 31 = 0, the first column of the screen.
    DrawGlyph(pixels, wide, -31, 100, 5);  // its last column shows
    EXPECT_NE(pixels.Changes(), before);
    EXPECT_EQ(CountColour(pixels, 5), 3);   // rows 1, 2 and 3 end in a set bit; row 4 not
}

// ---------------------------------------------------------------- GraphicsStart

class GraphicsStart : public ::testing::Test {
protected:
    // grid and kit both draw on the backend's pixels, so font and backend have to be declared
    // before them.
    BitmapFont font = LoadFixtureFont("adapter16.bdf");
    HeadlessBackend backend;
    CharGrid grid{backend.pixels(), &font};
    TextKit kit{backend.pixels()};
};

// The callback takes the place of the allocation, and its argument shows how many bytes were asked
// for. Success must leave no trace: the screen equals a fresh one and no tone was played.
TEST_F(GraphicsStart, WithItsBufferItDrawsNothingAndReadsNoKey) {
    std::size_t asked = 0;
    // The script is empty: a key read would throw InputEnded.
    EXPECT_TRUE(kit.GraphicsStart(backend, grid, [&](std::size_t bytes) {
        asked = bytes;
        return true;
    }));
    EXPECT_EQ(asked, kTextKitBufferBytes);
    EXPECT_TRUE(backend.pixels() == Framebuffer{});
    EXPECT_TRUE(backend.Tones().empty());
    EXPECT_TRUE(kit.GraphicsStart(backend, grid));  // the real buffer
}

// The callback refuses the buffer, which makes the failure repeatable without using up memory. Two
// keys are queued so that the one left over shows how many were read.
TEST_F(GraphicsStart, WithoutItsBufferItBeepsShowsTheMessageAndWaitsForAKey) {
    backend.Type("xy");
    EXPECT_FALSE(kit.GraphicsStart(backend, grid, [](std::size_t) { return false; }));
    EXPECT_EQ(backend.ToneLog(), "beep\n");
    // ReadKey can return an empty key, so the loop waits and asks again until one arrives.
    Key next;
    while ((next = backend.ReadKey()).empty()) backend.Wait(0.05);
    EXPECT_EQ(next, "y");  // exactly one key was used up

    // The expected screen is printed by a second grid with the same font, one message line per
    // row. Comparing the whole screen also shows that nothing else was drawn.
    Framebuffer expected;
    CharGrid reference(expected, &font);
    reference.Locate(1, 1);
    reference.Print("LAUFZEITFEHLER: POWERGRAPH GRAPHIKPUFFER KONNTE NICHT EINGERICHTET WERDEN.");
    reference.Locate(2, 1);
    reference.Print("ÄNDERN SIE DEN WERT VON %PBG.MEMSPACE IN PBGRAPH.INC AUF MIND. 1024 BYTES.");
    EXPECT_TRUE(backend.pixels() == expected);
    // Non-empty and all within the two rows: 'L' opens row 1, 'Ä' row 2.
    EXPECT_EQ(InkBoxOnBackground(backend.pixels(), 0, Corners(0, 0, 7, 15)), (PixelArea{1, 5, 5, 7}));
    // Text row 2 begins at pixel row 16, so the ink of 'Ä' starts 3 rows into its cell, at 19. The
    // dots make it 9 rows high against the 7 of 'L'.
    EXPECT_EQ(InkBoxOnBackground(backend.pixels(), 0, Corners(0, 16, 7, 31)), (PixelArea{1, 19, 5, 9}));
    EXPECT_FALSE(InkBoxOnBackground(backend.pixels(), 0, Corners(0, 32, 639, 479)).has_value());
}

// The second size is the largest a size_t can hold, which no allocation can meet. The answer has
// to be false and not an exception, so that GraphicsStart can go on to show its message.
TEST(GraphicsStartBuffer, ReserveWorkBufferAllocatesOrSaysNo) {
    EXPECT_TRUE(ReserveWorkBuffer(kTextKitBufferBytes));
    EXPECT_FALSE(ReserveWorkBuffer(static_cast<std::size_t>(-1)));
}

}  // namespace
}  // namespace kanalsim

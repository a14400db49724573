// The fonts compiled into the program: every character a screen draws has
// a real glyph in the font it is drawn in, and the fonts keep the widths
// and heights the screens' layouts were measured with.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "draw/font_set.h"
#include "support/drawn_texts.h"
#include "base/cp437.h"
#include "support/overlay.h"
#include "views/result_stage.h"

namespace kanalsim {
namespace {

const TextMeasure& Fonts() {
    static const FontSet fonts = FontSet::LoadEmbedded();
    static const TextMeasure measure(fonts);
    return measure;
}

// TextOut ids: 2 and 8 are the adapter's 8 x 14 and 8 x 16 sets (the
// character grid uses the 8 x 16 one).
constexpr int kGrid = 8;
constexpr int kAdapter14 = 2;

// Letters and signs of the German texts, formulas and legends.
constexpr std::string_view kTextSigns = "ÄäÖöÜüß»«Ωµ°≈∙║─┘≥π¿";

// Texts of the character grid: entry labels and redisplays, the suggestion
// hint, the start-up failure message.
constexpr std::string_view kGridTexts[] = {
    "UB=+     V", "UB=-     V", "UGS=-    V", "UGS=+    V", "ID=    mA", "URs=+    V", "URs=-    V",
    "UD0=     V", "US0=     V", "UDS=     V", "S=    mA/V", "rDS=    kΩ", "fgu=    Hz", "reing=    kΩ",
    "Rg =    kΩ", "Rg=     kΩ", "wenn ja, dann <─┘", "rDS=20.0", "  20Hz", "reing=1000kΩ", "Rg = 1000",
    "LAUFZEITFEHLER: POWERGRAPH GRAPHIKPUFFER KONNTE NICHT EINGERICHTET WERDEN.",
    "ÄNDERN SIE DEN WERT VON %PBG.MEMSPACE IN PBGRAPH.INC AUF MIND. 1024 BYTES.",
};

struct CoverageCase {
    const char* what;
    int font;
    std::string_view signs;       // UTF-8, beyond the texts drawn in the font
    std::string_view own_glyphs;  // CP437 codes the font draws as pictures of its own
    bool ascii;                   // 32..126
    bool every_code;              // 1..255: the main menu echoes any key in font 31
};

std::string Codes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s.push_back(static_cast<char>(c));
    return s;
}

const std::string kFont31Glyphs = Codes({7, 13, 14, 18, 23, 24});
const std::string kFont32Glyphs = Codes({24, 26});

bool IsBlank(std::uint8_t code) { return code == 0 || code == ' ' || code == 255; }

bool HasInk(const Glyph& g) {
    for (std::uint32_t row : g.rows)
        if (row) return true;
    return false;
}

void PrintTo(const CoverageCase& c, std::ostream* out) { *out << c.what; }

class FontCoverage : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(FontCoverage, EveryCharacterDrawnHasARealGlyph) {
    const CoverageCase& c = GetParam();
    const BitmapFont* font = Fonts().Font(c.font);
    ASSERT_NE(font, nullptr) << "font " << c.font << " is not in assets/fonts";

    // Code -> the first text that needs it, for the message.
    std::map<std::uint8_t, std::string> needed;
    auto need = [&](std::string_view cp437, const std::string& why) {
        for (char ch : cp437) needed.emplace(static_cast<std::uint8_t>(ch), why);
    };
    auto quoted = [](std::string_view text) { return std::string("\"").append(text).append("\""); };
    auto need_utf8 = [&](std::string_view utf8, const std::string& why) {
        bool ok = true;
        const std::string cp437 = Cp437FromUtf8(utf8, &ok);
        EXPECT_TRUE(ok) << "\"" << utf8 << "\" has a character without a CP437 code";
        need(cp437, why);
    };
    // What the tour draws, and the overlay tables' texts.
    for (const std::vector<ScreenText>& texts : {TourTexts(), ScreenLayoutTexts()})
        for (const ScreenText& text : texts)
            if (static_cast<int>(text.font) == c.font) need_utf8(text.utf8, quoted(text.utf8));
    if (c.font == kGrid)
        for (std::string_view text : kGridTexts) need_utf8(text, quoted(text));
    need_utf8(c.signs, "the text signs");
    need(c.own_glyphs, "its own glyphs");
    for (int code = 32; c.ascii && code <= 126; ++code) need(std::string(1, static_cast<char>(code)), "ASCII");
    for (int code = 1; c.every_code && code <= 255; ++code)
        need(std::string(1, static_cast<char>(code)), "any key echoed");

    std::ostringstream missing;
    for (const auto& [code, why] : needed) {
        const Glyph& g = font->GlyphFor(code);
        if (g.present && (IsBlank(code) || HasInk(g))) continue;
        missing << "\n  code " << int{code} << " '" << Utf8FromCp437(std::string(1, static_cast<char>(code)))
                << "' " << (g.present ? "has no ink" : "is missing") << ", needed by " << why;
    }
    EXPECT_TRUE(missing.str().empty()) << "font " << c.font << ":" << missing.str();
}

INSTANTIATE_TEST_SUITE_P(FontCoverage, FontCoverage, ::testing::Values(
    CoverageCase{"Font31", 31, kTextSigns, kFont31Glyphs, true, true},
    CoverageCase{"Font32", 32, kTextSigns, kFont32Glyphs, true, false},
    CoverageCase{"Font34", 34, "", "", true, true},
    CoverageCase{"Font35", 35, kTextSigns, "", true, true},
    CoverageCase{"Grid8x16", kGrid, "ÄäÖöÜüß", "", true, false},
    CoverageCase{"Adapter8x14", kAdapter14, "?", "", false, false}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

struct WidthCase {
    const char* what;
    int font;
    std::string_view chars;
    int advance;  // spacing column included
};

void PrintTo(const WidthCase& c, std::ostream* out) { *out << c.what; }

class FontCoverageWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(FontCoverageWidth, GlyphAdvanceAsTheLayoutsAssume) {
    const WidthCase& c = GetParam();
    const BitmapFont* font = Fonts().Font(c.font);
    ASSERT_NE(font, nullptr) << "font " << c.font << " is not in assets/fonts";
    for (char ch : c.chars)
        EXPECT_EQ(font->GlyphFor(static_cast<std::uint8_t>(ch)).advance, c.advance)
            << "font " << c.font << " '" << ch << "'";
}

INSTANTIATE_TEST_SUITE_P(FontCoverage, FontCoverageWidth, ::testing::Values(
    WidthCase{"Font31_A", 31, "A", 9}, WidthCase{"Font31_i", 31, "i", 3},
    WidthCase{"Font31_Digits", 31, "0123456789", 7}, WidthCase{"Font31_Blank", 31, " ", 4},
    WidthCase{"Font32_A", 32, "A", 6}, WidthCase{"Font32_i", 32, "i", 2},
    WidthCase{"Font32_Digits", 32, "0123456789", 6}, WidthCase{"Font32_Blank", 32, " ", 4},
    WidthCase{"Font34_A", 34, "A", 9}, WidthCase{"Font34_M", 34, "M", 11}, WidthCase{"Font34_Blank", 34, " ", 8},
    WidthCase{"Font35_A", 35, "A", 8}, WidthCase{"Font35_i", 35, "i", 2},
    WidthCase{"Font35_Digits", 35, "0123456789", 6}, WidthCase{"Font35_Blank", 35, " ", 3}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

struct CellCase {
    const char* what;
    int font;
    int height;
};

void PrintTo(const CellCase& c, std::ostream* out) { *out << c.what; }

class FontCoverageCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(FontCoverageCell, CellHeightAndEveryGlyphInsideIt) {
    const CellCase& c = GetParam();
    const BitmapFont* font = Fonts().Font(c.font);
    ASSERT_NE(font, nullptr) << "font " << c.font << " is not in assets/fonts";
    EXPECT_EQ(font->Height(), c.height);
    // Ink outside the cell would reach texts the layout keeps apart; the
    // adapter sets also keep to their 8 columns.
    const bool adapter = c.font < 30;
    for (int code = 0; code < 256; ++code) {
        const Glyph& g = font->GlyphFor(static_cast<std::uint8_t>(code));
        if (!g.present || !HasInk(g)) continue;
        EXPECT_TRUE(g.top >= 0 && g.top + g.height <= font->Height())
            << "font " << c.font << " code " << code << ": rows " << g.top << ".." << g.top + g.height - 1;
        if (adapter) {
            EXPECT_TRUE(g.left >= 0 && g.left + g.width <= 8)
                << "font " << c.font << " code " << code << ": columns " << g.left << ".." << g.left + g.width - 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FontCoverage, FontCoverageCell, ::testing::Values(
    CellCase{"Font31", 31, 12}, CellCase{"Font32", 32, 8}, CellCase{"Font34", 34, 16}, CellCase{"Font35", 35, 12},
    CellCase{"Grid8x16", kGrid, 16}, CellCase{"Adapter8x14", kAdapter14, 14}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

}  // namespace
}  // namespace kanalsim

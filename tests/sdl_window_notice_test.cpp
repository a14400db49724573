// The notices' text as the window gets it: the program's bold menu font,
// line by line, each centred in the widest.

#include <gtest/gtest.h>

#include <string>

#include "draw/font_set.h"
#include "window_notice.h"

namespace kanalsim {
namespace {

int LitIn(const NoticeMask& mask, int left, int top, int right, int bottom) {
    int lit = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) lit += mask.Lit(x, y) ? 1 : 0;
    return lit;
}

int Ink(const BitmapFont& font, const std::string& cp437) {
    int ink = 0;
    for (const char c : cp437) {
        const Glyph& glyph = font.GlyphFor(static_cast<std::uint8_t>(c));
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x) ink += glyph.Ink(x, y) ? 1 : 0;
    }
    return ink;
}

TEST(WindowNotice, DrawsEachLineInTheMenuFontCentred) {
    const FontSet fonts = FontSet::LoadEmbedded();
    const BitmapFont& font = *fonts.Registered(31);
    const std::string first = "Bild gespeichert: kanalsim-20270102-120000.png";
    const std::string second = "in /home/lena/Bilder";
    const NoticeMask one = RenderNotice(fonts, first);
    EXPECT_EQ(one.width, font.TextWidth(first, 0));
    EXPECT_EQ(one.height, font.Height());
    EXPECT_EQ(LitIn(one, 0, 0, one.width, one.height), Ink(font, first));

    const NoticeMask two = RenderNotice(fonts, first + "\n" + second);
    ASSERT_EQ(two.width, one.width);
    ASSERT_GT(two.height, 2 * font.Height());
    const int second_top = two.height - font.Height();
    EXPECT_EQ(LitIn(two, 0, 0, two.width, font.Height()), Ink(font, first));
    EXPECT_EQ(LitIn(two, 0, second_top, two.width, two.height), Ink(font, second));
    // The shorter line stands in the middle: nothing lit at either end.
    const int margin = (two.width - font.TextWidth(second, 0)) / 2;
    EXPECT_EQ(LitIn(two, 0, second_top, margin, two.height), 0);
    EXPECT_EQ(LitIn(two, two.width - margin + 1, second_top, two.width, two.height), 0);
}

TEST(WindowNotice, GermanTextInCp437AndTheRestAsQuestionMarks) {
    const FontSet fonts = FontSet::LoadEmbedded();
    const BitmapFont& font = *fonts.Registered(31);
    EXPECT_EQ(RenderNotice(fonts, "Lösung für Größe").width, font.TextWidth("L\x94sung f\x81r Gr\x94\xE1" "e", 0));
    EXPECT_EQ(RenderNotice(fonts, "Fotos/日本").width, font.TextWidth("Fotos/??", 0));
}

}  // namespace
}  // namespace kanalsim

#pragma once
// A text as a screen places it. Screens keep their texts in tables of these
// rows and register the tables, so the checks that every character has a
// glyph in its font and that every text stays on the screen read the very
// texts the screens draw.

#include <span>
#include <string_view>

#include "draw/text.h"
#include "ui/colour_scheme.h"

namespace kanalsim {

struct Program;

// TextOut(y, x, colour, font, mode, text) as one row: the position is the
// top-left corner of the first glyph, written (y, x) as TextOut takes it;
// ink is the logical colour the text is drawn in unless a screen says
// otherwise (prompts drawn and erased).
struct ScreenText {
    int y = 0, x = 0;
    FontId font = FontId::Menu;
    int mode = 1;
    std::string_view utf8;
    ColourRole ink = &ColourScheme::fgWhite;
};

// In the text's own ink, or in the colour given.
void DrawText(Program& program, const ScreenText& text);
void DrawText(Program& program, const ScreenText& text, int colour);
void DrawTexts(Program& program, std::span<const ScreenText> texts);

// The program's version mark at its place in the bottom bar.
void DrawVersionMark(Program& program, ColourRole ink);

}  // namespace kanalsim

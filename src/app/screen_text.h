#pragma once
// A text as a screen places it. Screens keep their texts in tables of these
// and list them for the checks that every character has a glyph in its
// font and that every text stays on the screen.

#include <string_view>
#include <vector>

namespace kanalsim {

struct Program;

struct ScreenText {
    int y, x;
    int font;
    int mode;
    std::string_view utf8;
};

void DrawText(Program& program, const ScreenText& text, int colour);

// Every text of the screens built so far.
std::vector<ScreenText> ShellTexts();

// Each screen family adds its own.
void AddMainMenuTexts(std::vector<ScreenText>& out);
void AddColourMenuTexts(std::vector<ScreenText>& out);
void AddNotesTexts(std::vector<ScreenText>& out);

}  // namespace kanalsim

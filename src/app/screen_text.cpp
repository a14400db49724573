/*
 * Draws one text entry, passing y before x, and gathers the shell's texts in one list, main menu
 * first.
 */
#include "app/screen_text.h"

#include "app/program.h"

namespace kanalsim {

void DrawText(Program& p, const ScreenText& t, int colour) { p.text.TextOut(t.y, t.x, colour, t.font, t.mode, t.utf8); }

std::vector<ScreenText> ShellTexts() {
    std::vector<ScreenText> texts;
    AddMainMenuTexts(texts);
    AddColourMenuTexts(texts);
    AddNotesTexts(texts);
    return texts;
}

}  // namespace kanalsim

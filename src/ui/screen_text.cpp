/*
 * Draws table rows through TextOut: without a given colour, the row's ink is looked up in the
 * scheme at each call, so rows follow a scheme change without being rebuilt.
 */
#include "ui/screen_text.h"

#include "ui/frame.h"
#include "ui/program.h"

namespace kanalsim {

void DrawText(Program& p, const ScreenText& t, int colour) { p.text.TextOut(t.y, t.x, colour, t.font, t.mode, t.utf8); }

void DrawText(Program& p, const ScreenText& t) { DrawText(p, t, p.colours.*t.ink); }

void DrawTexts(Program& p, std::span<const ScreenText> texts) {
    for (const ScreenText& t : texts) DrawText(p, t);
}

void DrawVersionMark(Program& p, ColourRole ink) {
    DrawText(p, {frame::kLegendY, frame::kVersionMarkX, FontId::Menu, 1, p.versionMark, ink});
}

}  // namespace kanalsim

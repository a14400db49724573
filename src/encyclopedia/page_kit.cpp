#include "encyclopedia/page_kit.h"

#include "ui/program.h"

namespace kanalsim {

void BeginEncyclopediaScreen(Program& p) {
    const ColourScheme& c = p.colours;
    p.screen.SetInk(c.fgWhite);
    p.screen.SetBackground(c.bgLightGrey);
    FillRect(p.screen, kInnerTitleBar, c.bgBlue);
    FillRect(p.screen, frame::kWorkArea, c.bgLightGrey);
    FillRect(p.screen, frame::kBottomBar, c.bgLightGrey);
    DrawVersionMark(p, &ColourScheme::fgWhite);
}

ScreenText Placed(const ScreenText& row, float x, float y) {
    ScreenText placed = row;
    placed.x = ToPixel(x + static_cast<float>(row.x));
    placed.y = ToPixel(y + static_cast<float>(row.y));
    return placed;
}

void DrawPlaced(Program& p, std::span<const ScreenText> rows, float x, float y) {
    for (const ScreenText& row : rows) DrawText(p, Placed(row, x, y));
}

void DrawCircledSymbol(Program& p, Point centre, SymbolDraw symbol, std::string_view polarity) {
    p.screen.Circle(centre, 15, p.colours.fgWhite);
    symbol(p.turtle, polarity);
}

}  // namespace kanalsim

#include "app/colour_menu.h"

#include "app/main_menu.h"
#include "app/program.h"
#include "app/prompt.h"
#include "draw/layout.h"

namespace kanalsim {

namespace {

struct SchemeLine {
    int y;
    std::string_view description;
    std::string_view key;
};

constexpr SchemeLine kSchemeLines[] = {
    {360, "* Farbdarstellung in vollen Farben  ", "=  RETURN = "},
    {375, "* Hintergrund weiß,    sonst farbig ", "=  c "},
    {390, "* Hintergrund schwarz, sonst farbig ", "=  f "},
    {405, "* Hintergrund weiß, Schrift und Darstellungen schwarz - einfarbig", "=  s "},
    {420, "* Hintergrund schwarz, Schrift und Darstellungen weiß - einfarbig", "=  w "},
};

}  // namespace

ScreenId ShowColourMenu(Program& p) {
    const ColourScheme& c = p.colours;
    Screen& s = p.screen;
    s.FillBox(1, layout::kMenuPanelTop, 638, layout::kMenuPanelBottom, c.bgLightGrey);
    for (const SchemeLine& line : kSchemeLines) {
        p.text.TextOut(line.y, 30, c.fgWhite, 31, 1, line.description);
        p.text.TextOut(line.y, 470, c.fgWhite, 31, 1, line.key);
    }
    // The Enter symbol after "RETURN =".
    p.text.TextOut(363, 558, c.fgWhite, 31, 1, "\x07");
    p.text.TextOut(360, 562, c.fgWhite, 31, 1, "─");
    p.text.TextOut(359, 568, c.fgWhite, 31, 1, "┘");
    s.Line(0, layout::kBottomBarLineY, layout::kRight, layout::kBottomBarLineY, c.fgWhite);

    p.schemeKey = BlinkUntilKey(p, {390, 560, 31, 0},
                                {ReadStep(), ShowStep("?", c.fgRed), WaitStep(0.2), ShowStep("?", c.bgLightGrey),
                                 ShowStep("¿", c.fgLightGreen), WaitStep(0.2), ShowStep("¿", c.bgLightGrey)});
    // The key echoes in the character grid in the main ink.
    p.grid.SetColour(s.Ink());
    p.grid.Locate(27, 73);
    p.grid.PrintCp437(p.schemeKey);

    ApplySchemeKey(p, p.schemeKey);  // only the five scheme keys change colours
    s.FillBox(1, layout::kMenuPanelTop, 638, layout::kMenuPanelBottom, p.colours.bgLightGrey);
    return ScreenId::MainMenu;
}

}  // namespace kanalsim

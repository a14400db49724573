#include "app/colour_menu.h"

#include "app/main_menu.h"
#include "ui/frame.h"
#include "ui/program.h"
#include "ui/prompt.h"
#include "ui/screen_text.h"

namespace kanalsim {

namespace {

using enum FontId;

// The five descriptions at x 30 and their keys at x 470.
constexpr ScreenText kSchemeLines[] = {
    {360, 30, Menu, 1, "* Farbdarstellung in vollen Farben  "},
    {375, 30, Menu, 1, "* Hintergrund weiß,    sonst farbig "},
    {390, 30, Menu, 1, "* Hintergrund schwarz, sonst farbig "},
    {405, 30, Menu, 1, "* Hintergrund weiß, Schrift und Darstellungen schwarz - einfarbig"},
    {420, 30, Menu, 1, "* Hintergrund schwarz, Schrift und Darstellungen weiß - einfarbig"},
    {360, 470, Menu, 1, "=  RETURN = "},
    {375, 470, Menu, 1, "=  c "},
    {390, 470, Menu, 1, "=  f "},
    {405, 470, Menu, 1, "=  s "},
    {420, 470, Menu, 1, "=  w "},
    // The Enter symbol after "RETURN =".
    {363, 558, Menu, 1, "\x07"},
    {360, 562, Menu, 1, "─"},
    {359, 568, Menu, 1, "┘"},
};

constexpr PromptPlace kMark{390, 560, Menu, 0};

}  // namespace

ScreenId ShowColourMenu(Program& p) {
    const ColourScheme& c = p.colours;
    Screen& s = p.screen;
    FillRect(s, frame::kMenuPanel, c.bgLightGrey);
    DrawTexts(p, kSchemeLines);
    s.Line(0, frame::kBottomBarLineY, frame::kRight, frame::kBottomBarLineY, c.fgWhite);

    // Each glyph is wiped by drawing it again in the paper colour, so "?" and "¿" never lie over
    // each other.
    p.schemeKey = BlinkUntilKey(p, kMark,
                                {ReadStep(), ShowStep("?", c.fgRed), WaitStep(0.2), ShowStep("?", c.bgLightGrey),
                                 ShowStep("¿", c.fgLightGreen), WaitStep(0.2), ShowStep("¿", c.bgLightGrey)});
    // The key echoes in the character grid in the main ink.
    p.grid.SetColour(s.Ink());
    p.grid.Locate(27, 73);
    p.grid.PrintCp437(p.schemeKey);

    ApplySchemeKey(p, p.schemeKey);  // only the five scheme keys change colours
    // Comes after the scheme change, so the panel takes the new paper: 0 after "f", 63 after "c".
    FillRect(s, frame::kMenuPanel, p.colours.bgLightGrey);
    return ScreenId::MainMenu;
}

}  // namespace kanalsim

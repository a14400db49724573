#include "app/main_menu.h"

#include <optional>

#include "app/notes.h"
#include "encyclopedia/fet_symbols.h"
#include "ui/frame.h"
#include "ui/program.h"
#include "ui/prompt.h"
#include "ui/scoped.h"
#include "ui/screen_text.h"

namespace kanalsim {

namespace {

using enum FontId;
using frame::kLegendY;
using frame::kVersionMarkX;

// The colour is given as a pointer to a scheme member, not as a value, so a constant text still
// follows a change of scheme.
constexpr ScreenText kTitle{0, 45, Title, 1,
                            ">>>>>        Feldeffekt-Transistoren mit Grundschaltungen        <<<<<",
                            &ColourScheme::titleTextColour};

constexpr ScreenText kMenuTexts[] = {
    {30, 40, Menu, 1, "-> Übersicht aller FET-Typen              "},
    {42, 80, Menu, 1, "daraus:"},
    {54, 80, Menu, 1, "Aufbau - Beschreibungen - Kennlinien"},
    {66, 80, Menu, 1, "zu den verschiedenen Typen"},
    {106, 40, Menu, 1, "-> Übersicht aller FET-Grundschaltungen  "},
    {118, 80, Menu, 1, "daraus:"},
    {130, 80, Menu, 1, "Berechnungen und Mess-Simulationen"},
    {142, 80, Menu, 1, "der verschiedenen Schaltungen"},
    {200, 40, Menu, 1, "-> Allgemeines:"},
    {200, 140, Menu, 1, "   Farbauswahl           "},
    {215, 140, Menu, 1, "   Hinweise zum Programm "},
    {230, 140, Menu, 1, "   Hinweise zum Drucken  "},
    {245, 140, Menu, 1, "   Programmende          "},
    // The key column.
    {30, 350, Menu, 1, "= u"},
    {106, 350, Menu, 1, "= s"},
    {200, 350, Menu, 1, "= f"},
    {215, 350, Menu, 1, "= F1"},
    {230, 350, Menu, 1, "= F2"},
    {245, 350, Menu, 1, "= <┘"},
};

constexpr ScreenText kColumnLabels[] = {{177, 517, Running, 1, "N-Kanal"}, {177, 584, Running, 1, "P-Kanal"}};
constexpr ScreenText kChoose{288, 290, Menu, 1, "Auswahl:", &ColourScheme::fgYellow};
constexpr PromptPlace kMenuMark{288, 366, Menu, 1};

// AskChannel draws these one at a time by index, so their order matters.
constexpr ScreenText kChannelTexts[] = {
    {kLegendY, 10, Menu, 1, "Auswahl:", &ColourScheme::hintColour},
    {kLegendY, 80, Menu, 1, "N-Kanal-Typ = n    P-Kanal-Typ = p", &ColourScheme::hintColour},
};
constexpr PromptPlace kChannelMark{kLegendY, 330, Menu, 1};

// The question with the Enter symbol in the blank after "j oder".
constexpr ScreenText kExitQuestion[] = {
    {440, 50, Menu, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ", &ColourScheme::fgRed},
    {443, 425, Menu, 1, "\x07", &ColourScheme::fgRed},
    {440, 429, Menu, 1, "─", &ColourScheme::fgRed},
    {439, 435, Menu, 1, "┘", &ColourScheme::fgRed},
};
constexpr PromptPlace kExitMark{440, 560, Menu, 0};

using SymbolDraw = void (*)(Turtle&, std::string_view);
struct SymbolRow {
    int y;
    SymbolDraw draw;
};
constexpr SymbolRow kSymbolRows[] = {
    {47, DrawJfetSymbol}, {95, DrawMosDepletionSymbol}, {145, DrawMosEnhancementSymbol}};

struct SymbolColumn {
    float x;
    std::string_view polarity;
};
constexpr SymbolColumn kSymbolColumns[] = {{542, "n"}, {609, "p"}};
// The coloured panels behind the two symbol columns.
constexpr Rect kNChannelPanel{505, 17, 571, 190};
constexpr Rect kPChannelPanel{572, 17, 638, 190};

void DrawSymbolColumns(Program& p) {
    for (const SymbolColumn& column : kSymbolColumns) {
        for (const SymbolRow& row : kSymbolRows) {
            p.screen.Circle(column.x, static_cast<float>(row.y), 15,
                            p.colours.fgWhite);
            row.draw(p.turtle, column.polarity);
        }
    }
}

}  // namespace

// ApplyScheme has to stand first in the condition: it does the recolouring for all five keys, and
// with the order swapped only "c" would reach it. Only "c" is recorded here; the colour menu
// stores its key itself before calling.
void ApplySchemeKey(Program& p, std::string_view key) {
    if (ApplyScheme(p.colours, key) && key == "c") p.schemeKey = std::string(key);
}

ScreenId ShowMainMenu(Program& p) {
    ColourScheme& c = p.colours;
    Screen& s = p.screen;
    p.platform.ArmTrap(TrapKey::F1);
    p.platform.ArmTrap(TrapKey::F2);
    s.Clear();
    p.learner.variant = 0;
    s.SetInk(c.fgWhite);
    s.SetBackground(c.bgLightGrey);

    FillRect(s, frame::kTitleBand, c.titleBarColour);
    FillRect(s, frame::kBottomBand, c.bgBlue);
    DrawText(p, kTitle);
    DrawVersionMark(p, &ColourScheme::fgWhite);

    s.SetInk(c.fgWhite);
    s.SetBackground(c.bgLightGrey);
    DrawStandardFrame(s);
    s.Line(0, frame::kMenuPanelLineY, frame::kRight, frame::kMenuPanelLineY);

    FillRect(s, kNChannelPanel, c.bgLightBlue);
    FillRect(s, kPChannelPanel, c.bgRed);
    DrawTexts(p, kMenuTexts);

    s.SetInk(c.fgYellow);
    InstallNotesHandlers(p);

    {
        // On the coloured columns of the white scheme the symbols are white.
        std::optional<ScopedValue<int>> symbol_ink;
        if (p.schemeKey == "c") symbol_ink.emplace(c.fgWhite, c.panelSymbolInk);
        DrawSymbolColumns(p);
        DrawTexts(p, kColumnLabels);
        DrawText(p, kChoose);
    }

    const PromptPlace& mark = kMenuMark;
    const Key k = BlinkUntilKey(p, mark,
                                {ReadStep(), ShowStep("?", c.hintColour), WaitStep(0.2),
                                 ShowStep("?", c.bgLightGrey), WaitStep(0.2)});
    p.text.TextOut(mark.y, mark.x, c.bgLightGrey, mark.font, mark.mode, "?");
    // The key itself; a control key shows its own glyph (Enter: glyph 13).
    p.text.TextOutCp437(mark.y, mark.x, c.hintColour, mark.font, mark.mode, k);
    p.platform.Wait(0.5);

    if (k == "f" || k == "F") return ScreenId::ColourMenu;
    if (k == "u" || k == "U") return ScreenId::FetTypeOverview;
    if (k == "s" || k == "S") return ScreenId::AskChannel;
    if (k == key::Char(key::kEnter)) return ScreenId::ConfirmExit;
    return ScreenId::MainMenu;
}

ScreenId AskChannel(Program& p) {
    const ColourScheme& c = p.colours;
    FillRect(p.screen, frame::kBottomBar, c.bgLightGrey);
    DrawVersionMark(p, &ColourScheme::fgWhite);
    DrawText(p, kChannelTexts[0]);
    p.screen.FillBox(75, frame::kBottomBar.top, 450, frame::kBottomBar.bottom, c.bgLightGrey);
    DrawText(p, kChannelTexts[1]);

    const Key k = BlinkUntilKey(p, kChannelMark,
                                {ReadStep(), WaitStep(0.2), ShowStep("?", c.hintColour), WaitStep(0.2),
                                 ShowStep("?", c.bgLightGrey)});
    if (k != "n" && k != "p") return ScreenId::MainMenu;
    p.learner.channel = k == "p" ? Channel::P : Channel::N;
    return ScreenId::CircuitOverview;
}

ScreenId ConfirmExit(Program& p) {
    const ColourScheme& c = p.colours;
    p.PlayNote(p.notes.F5, 3);
    p.PlayNote(p.notes.A4, 3);
    p.PlayNote(p.notes.C6, 5);
    DrawTexts(p, kExitQuestion);

    const Key k = BlinkUntilKey(p, kExitMark,
                                {ReadStep(), ShowStep("?", c.fgRed), WaitStep(0.2), ShowStep("?", c.bgLightGrey),
                                 ShowStep("¿", c.fgRed), WaitStep(0.2), ShowStep("¿", c.bgLightGrey)});
    if (k == "j" || k == "J" || k == key::Char(key::kEnter)) {
        p.PlayNote(p.notes.C6, 3);
        p.PlayNote(p.notes.A4, 3);
        p.PlayNote(p.notes.F5, 5);
        return ScreenId::Exit;
    }
    if (k == "n" || k == "N") return ScreenId::MainMenu;
    return ScreenId::Exit;  // any other key ends at once, without the tones
}

}  // namespace kanalsim

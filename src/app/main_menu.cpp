#include "app/main_menu.h"

#include "app/notes.h"
#include "app/program.h"
#include "app/prompt.h"
#include "app/screen_text.h"
#include "draw/layout.h"
#include "encyclopedia/fet_symbols.h"

namespace kanalsim {

namespace {

constexpr ScreenText kTitle{0, 45, 34, 1,
                            ">>>>>        Feldeffekt-Transistoren mit Grundschaltungen        <<<<<"};

constexpr ScreenText kMenuTexts[] = {
    {30, 40, 31, 1, "-> Übersicht aller FET-Typen              "},
    {42, 80, 31, 1, "daraus:"},
    {54, 80, 31, 1, "Aufbau - Beschreibungen - Kennlinien"},
    {66, 80, 31, 1, "zu den verschiedenen Typen"},
    {106, 40, 31, 1, "-> Übersicht aller FET-Grundschaltungen  "},
    {118, 80, 31, 1, "daraus:"},
    {130, 80, 31, 1, "Berechnungen und Mess-Simulationen"},
    {142, 80, 31, 1, "der verschiedenen Schaltungen"},
    {200, 40, 31, 1, "-> Allgemeines:"},
    {200, 140, 31, 1, "   Farbauswahl           "},
    {215, 140, 31, 1, "   Hinweise zum Programm "},
    {230, 140, 31, 1, "   Hinweise zum Drucken  "},
    {245, 140, 31, 1, "   Programmende          "},
    // The key column.
    {30, 350, 31, 1, "= u"},
    {106, 350, 31, 1, "= s"},
    {200, 350, 31, 1, "= f"},
    {215, 350, 31, 1, "= F1"},
    {230, 350, 31, 1, "= F2"},
    {245, 350, 31, 1, "= <┘"},
};

constexpr ScreenText kColumnLabels[] = {{177, 517, 35, 1, "N-Kanal"}, {177, 584, 35, 1, "P-Kanal"}};
constexpr ScreenText kChoose{288, 290, 31, 1, "Auswahl:"};
constexpr PromptPlace kMenuMark{288, 366, 31, 1};

constexpr ScreenText kChannelTexts[] = {
    {layout::kLegendY, 10, 31, 1, "Auswahl:"},
    {layout::kLegendY, 80, 31, 1, "N-Kanal-Typ = n    P-Kanal-Typ = p"},
};

constexpr ScreenText kExitQuestion{440, 50, 31, 1,
                                   "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "};
// The Enter symbol in the blank after "j oder".
constexpr ScreenText kExitEnterSymbol[] = {
    {443, 425, 31, 1, "\x07"}, {440, 429, 31, 1, "─"}, {439, 435, 31, 1, "┘"}};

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

void DrawSymbolColumns(Program& p) {
    for (const SymbolColumn& column : kSymbolColumns) {
        p.channelPolarity = column.polarity;
        for (const SymbolRow& row : kSymbolRows) {
            p.screen.Circle(column.x + p.screen.originX, static_cast<float>(row.y) + p.screen.originY, 15,
                            p.colours.fgWhite);
            row.draw(p.turtle, p.channelPolarity);
        }
    }
}

void DrawVersionMark(Program& p) {
    p.text.TextOut(layout::kLegendY, layout::kVersionMarkX, p.colours.fgWhite, 31, 1, p.versionMark);
}

}  // namespace

void AddMainMenuTexts(std::vector<ScreenText>& out) {
    out.push_back(kTitle);
    out.insert(out.end(), std::begin(kMenuTexts), std::end(kMenuTexts));
    out.insert(out.end(), std::begin(kColumnLabels), std::end(kColumnLabels));
    out.push_back(kChoose);
    out.insert(out.end(), std::begin(kChannelTexts), std::end(kChannelTexts));
    out.push_back(kExitQuestion);
    out.insert(out.end(), std::begin(kExitEnterSymbol), std::end(kExitEnterSymbol));
    out.push_back({layout::kLegendY, layout::kVersionMarkX, 31, 1, "V 99.99.99"});  // the longest mark
    out.push_back({kMenuMark.y, kMenuMark.x, kMenuMark.font, kMenuMark.mode, "?"});
    out.push_back({440, 560, 31, 0, "¿"});
}

void ApplySchemeKey(Program& p, std::string_view key) {
    if (ApplyScheme(p.colours, key) && key == "c") p.schemeKey = std::string(key);
}

ScreenId ShowMainMenu(Program& p) {
    ColourScheme& c = p.colours;
    Screen& s = p.screen;
    p.platform.ArmTrap(TrapKey::F1);
    p.platform.ArmTrap(TrapKey::F2);
    s.Clear();
    s.originX = s.originY = 0;
    p.designVariant = 0;
    s.SetInk(c.fgWhite);
    s.SetBackground(c.bgLightGrey);

    s.FillBox(0, 0, layout::kRight, layout::kTitleBarLineY, c.titleBarColour);
    s.FillBox(0, layout::kBottomBarLineY, layout::kRight, layout::kBottom, c.bgBlue);
    DrawText(p, kTitle, c.titleTextColour);
    DrawVersionMark(p);

    s.SetInk(c.fgWhite);
    s.SetBackground(c.bgLightGrey);
    s.Box(0, 0, layout::kRight, layout::kBottom);
    s.Line(0, layout::kTitleBarLineY, layout::kRight, layout::kTitleBarLineY);
    s.Line(0, layout::kMenuPanelLineY, layout::kRight, layout::kMenuPanelLineY);
    s.Line(0, layout::kBottomBarLineY, layout::kRight, layout::kBottomBarLineY);

    s.FillBox(505, 17, 571, 190, c.bgLightBlue);
    s.FillBox(572, 17, 638, 190, c.bgRed);
    for (const ScreenText& t : kMenuTexts) DrawText(p, t, c.fgWhite);

    s.SetInk(c.fgYellow);
    InstallNotesHandlers(p);

    // On the coloured columns of the white scheme the symbols are white.
    if (p.schemeKey == "c") c.fgWhite = c.panelSymbolInk;
    DrawSymbolColumns(p);
    for (const ScreenText& t : kColumnLabels) DrawText(p, t, c.fgWhite);
    DrawText(p, kChoose, c.fgYellow);
    if (p.schemeKey == "c") c.fgWhite = 8;

    const PromptPlace& mark = kMenuMark;
    p.menuKey = BlinkUntilKey(p, mark,
                              {ReadStep(), ShowStep("?", c.hintColour), WaitStep(0.2),
                               ShowStep("?", c.bgLightGrey), WaitStep(0.2)});
    p.text.TextOut(mark.y, mark.x, c.bgLightGrey, mark.font, mark.mode, "?");
    // The key itself; a control key shows its own glyph (Enter: glyph 13).
    p.text.TextOutCp437(mark.y, mark.x, c.hintColour, mark.font, mark.mode, p.menuKey);
    p.platform.Wait(0.5);

    const Key& k = p.menuKey;
    if (k == "f" || k == "F") return ScreenId::ColourMenu;
    if (k == "u" || k == "U") return ScreenId::FetTypeOverview;
    if (k == "s" || k == "S") return ScreenId::AskChannel;
    if (k == key::Char(key::kEnter)) return ScreenId::ConfirmExit;
    return ScreenId::MainMenu;
}

ScreenId AskChannel(Program& p) {
    const ColourScheme& c = p.colours;
    p.channelPolarity.clear();
    p.screen.FillBox(1, layout::kBottomBarTop, 638, layout::kBottomBarBottom, c.bgLightGrey);
    DrawVersionMark(p);
    DrawText(p, kChannelTexts[0], c.hintColour);
    p.screen.FillBox(75, layout::kBottomBarTop, 450, layout::kBottomBarBottom, c.bgLightGrey);
    DrawText(p, kChannelTexts[1], c.hintColour);

    p.channelPolarity = BlinkUntilKey(p, {layout::kLegendY, 330, 31, 1},
                                      {ReadStep(), WaitStep(0.2), ShowStep("?", c.hintColour), WaitStep(0.2),
                                       ShowStep("?", c.bgLightGrey)});
    if (p.channelPolarity == "n") p.channelPrefix = "N-";
    if (p.channelPolarity == "p") p.channelPrefix = "P-";
    if (p.channelPolarity == "n" || p.channelPolarity == "p") return ScreenId::CircuitOverview;
    return ScreenId::MainMenu;
}

ScreenId ConfirmExit(Program& p) {
    const ColourScheme& c = p.colours;
    p.PlayNote(p.notes.F5, 3);
    p.PlayNote(p.notes.A4, 3);
    p.PlayNote(p.notes.C6, 5);
    DrawText(p, kExitQuestion, c.fgRed);
    for (const ScreenText& t : kExitEnterSymbol) DrawText(p, t, c.fgRed);

    p.exitKey = BlinkUntilKey(p, {440, 560, 31, 0},
                              {ReadStep(), ShowStep("?", c.fgRed), WaitStep(0.2), ShowStep("?", c.bgLightGrey),
                               ShowStep("¿", c.fgRed), WaitStep(0.2), ShowStep("¿", c.bgLightGrey)});
    const Key& k = p.exitKey;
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

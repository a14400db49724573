#include "encyclopedia/type_overview.h"

#include "encyclopedia/fet_symbols.h"
#include "encyclopedia/page_kit.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;
using frame::kLegendY;

constexpr ScreenText kIntroTexts[] = {
    {2, 70, Menu, 1, " >>>>>           Feldeffekt-Transistoren     -     Übersicht     -        <<<<< "},
    {25, 20, Running, 1, "Der Name Feldeffekt-Transistoren kommt daher, dass die steuernde Größe für den Drainstrom"},
    {37, 20, Running, 1, "ein elektrisches Feld ist, das sich zwischen Gate - Source durch die Spannung Ugs aufbaut."},
    {49, 20, Running, 1, "Es fließt kein Gatestrom -->  Ig = 0 , daher leistungslose Steuerung (wie bei Röhren)."},
    {65, 20, Running, 1, "FET's heißen auch unipolare Transistoren, weil der Drainstrom zwischen Source und Drain keine"},
    {77, 20, Running, 1, "Sperrschichten durchlaufen muss wie bei NPN/PNP-Transistoren, sondern nur in Schichten einer"},
    {89, 20, Running, 1, "Dotierungsart N oder P fließt."},
    {110, 20, Running, 1, "FET's gliedern sich in folgende Typen:"},
    {130, 60, Menu, 1, "Sperrschicht-FET's                               Isolierschicht-FET's = MOS-FET's", kYellow},
    {130, 190, Running, 1, "(ca. 1967)", kYellow},
    {142, 60, Running, 1, "     amerikanisch:                                                         amerikanisch:"},
    {154, 40, Running, 1, "JUG-FET's = Junction Gate FET's                           IG-FET's = Insulated Gate FET's "},
    {166, 335, Running, 1, "MOS = Metal Oxide Semiconductor"},
};
// Drawn between the first pair of branches and the others.
constexpr ScreenText kMosTypeTexts[] = {
    {240, 255, Running, 1, "Verarmungstyp (ca. 1975)                Anreicherungstyp (ca. 1980)", kYellow},
    {252, 280, Running, 1, "depletion type                               enhancement type"},
};

// Each pair: two 60-pixel branches at 45 degrees, down-left from the pen
// and down-right from a point to its right.
constexpr std::string_view kFetBranches[] = {"BM100,190", "TA45NL60TA0BR20TA315NR60TA0"};
// Starts at (380, 190) and ends near (338, 232), just above the type names at 240. The N prefix
// brings the pen back after each branch, so the gap of 90 is counted from the pair's starting
// point.
constexpr std::string_view kMosBranches[] = {"BM380,190", "TA45NL60TA0BR90TA315NR60TA0"};
// The branches end near y 312, above the MOS boxes that begin at 320: the first near x 268, over
// the box from 235 to 295. Moving a box means moving its branch.
constexpr std::string_view kTypeBranches[] = {"BM310,270", "TA45NL60TA0BR20TA315NR60TA0",
                                              "BM520,270", "TA45NL60TA0BR20TA315NR60TA0"};

// The box is given as left, top, right, bottom, but the label as y before x.
struct ChannelBox {
    Rect box;
    bool nChannel;
    ScreenText label;
};
constexpr ColourRole kNLabel = &ColourScheme::nLabelInk;
constexpr ColourRole kPLabel = &ColourScheme::pLabelInk;
// Every box is 60 by 80, with its label 10 right of the left edge and 60 below the top: the first
// box starts at (25, 240), so its label is at x 35, y 300.
constexpr ChannelBox kChannelBoxes[] = {
    {{25, 240, 85, 320}, true, {300, 35, Running, 1, "N-Kanal", kNLabel}},
    {{135, 240, 195, 320}, false, {300, 145, Running, 1, "P-Kanal", kPLabel}},
    {{235, 320, 295, 400}, true, {380, 245, Running, 1, "N-Kanal", kNLabel}},
    {{340, 320, 400, 400}, false, {380, 350, Running, 1, "P-Kanal", kPLabel}},
    {{445, 320, 505, 400}, true, {380, 455, Running, 1, "N-Kanal", kNLabel}},
    {{552, 320, 612, 400}, false, {380, 562, Running, 1, "P-Kanal", kPLabel}},
};

struct TypeSymbol {
    std::string_view polarity;
    Point centre;
    SymbolDraw draw;
};
// Each centre lies 30 below the top of its box, so the circle of radius 15 ends 15 pixels above
// the label.
constexpr TypeSymbol kTypeSymbols[] = {
    {"n", {55, 270}, DrawJfetSymbol},  {"n", {272, 350}, DrawMosDepletionSymbol},
    {"n", {480, 350}, DrawMosEnhancementSymbol}, {"p", {165, 270}, DrawJfetSymbol},
    {"p", {373, 350}, DrawMosDepletionSymbol},   {"p", {587, 350}, DrawMosEnhancementSymbol},
};

// The terminals, their lines pointing at the leads of the symbol between them.
constexpr ScreenText kLegendTexts[] = {
    {410, 20, Running, 1, "Die Anschlüsse eines FET's:"},
    {420, 325, Running, 1, "D    Drain = Senke --> saugt die Ladungsträger ab."},
    {435, 185, Running, 1, "Gate = Tor   G"},
    {447, 40, Running, 1, "--> steuert den Ladungsträgerstrom."},
    {450, 325, Running, 1, "S    Source = Quelle --> sendet die Ladungsträger aus."},
    {435, 325, Running, 1, "B    Bulk  = Substrat --> Basismaterial des FET."},
};
// With this centre the drain lead ends at y 421 beside the D row at 420, and the source lead at
// 458 beside the S row at 450.
constexpr Point kLegendSymbol{300, 440};

constexpr ColourRole kHint = &ColourScheme::hintColour;
// The second row is also handed out by its index as the first legend, so a row inserted before it
// would change that legend.
constexpr ScreenText kBottomTexts[] = {
    {kLegendY, 10, Menu, 1, "Auswahl:", kHint},
    {kLegendY, 80, Menu, 1, "Sperrschicht = s   MOS = m", kHint},
    {kLegendY, 488, Menu, 1, "<┘=Menü", kHint},
};
constexpr int kSeparatorX[] = {483, 550};  // around "<┘=Menü"
constexpr ScreenText kMosLegend{kLegendY, 80, Menu, 1, "Verarmungstyp = v    Anreicherungstyp = a", kHint};
// Starts right of "Auswahl:" and ends before the first mark at 270, so only the old key hint is
// wiped.
constexpr Rect kFetLegendBox{75, 464, 260, 478};  // wiped for the second legend

// Both prompts blink the same way: read, wait, "?", wait, erased.
constexpr PromptPlace kFetMark{kLegendY, 270, Menu, 1};
// Further right than the first mark because the second legend is longer, but still left of the
// separator at 483.
constexpr PromptPlace kMosMark{kLegendY, 380, Menu, 1};

// Copies of the legends in the order of the two prompts.
constexpr ScreenText kLegends[] = {kBottomTexts[1], kMosLegend};

// The colour is set once for all branches. Each pair begins with an absolute move, so it does not
// matter where the texts drawn in between leave the pen.
void DrawTree(Program& p) {
    p.turtle.Draw("C=fgWhite;");
    for (const std::string_view commands : kFetBranches) p.turtle.Draw(commands);
    DrawTexts(p, kMosTypeTexts);
    for (const std::string_view commands : kMosBranches) p.turtle.Draw(commands);
    for (const std::string_view commands : kTypeBranches) p.turtle.Draw(commands);
}

void DrawChannelBoxes(Program& p) {
    const ColourScheme& c = p.colours;
    for (const ChannelBox& b : kChannelBoxes) {
        FillRect(p.screen, b.box, b.nChannel ? c.bgLightBlue : c.bgRed);
        p.screen.Box(b.box, b.nChannel ? c.fgLightBlue : c.fgRed);
        DrawText(p, b.label);
    }
    for (const TypeSymbol& symbol : kTypeSymbols) {
        DrawCircledSymbol(p, symbol.centre, symbol.draw, symbol.polarity);
    }
}

void DrawTerminalLegend(Program& p) {
    const ColourScheme& c = p.colours;
    DrawText(p, kLegendTexts[0]);
    p.screen.Line(20, 422, 176, 422, c.fgWhite);
    DrawTexts(p, std::span(kLegendTexts).subspan(1));
    DrawCircledSymbol(p, kLegendSymbol, DrawMosDepletionSymbol, "n");
}

void DrawBottomBar(Program& p) {
    DrawTexts(p, kBottomTexts);
    for (const int x : kSeparatorX)
        p.screen.Line(static_cast<float>(x), frame::kBottomBar.top, static_cast<float>(x), frame::kBottomBar.bottom,
                      p.colours.fgWhite);
}

// The "?" is erased by drawing it again in the bar's background colour, which works only while the
// bar behind it is bgLightGrey. Reading comes first in the round, when the mark of the round
// before is already erased.
Key BlinkForKey(Program& p, const PromptPlace& mark) {
    const ColourScheme& c = p.colours;
    return BlinkUntilKey(p, mark, {ReadStep(), WaitStep(0.2), ShowStep("?", c.hintColour), WaitStep(0.2),
                                   ShowStep("?", c.bgLightGrey)});
}

}  // namespace

ScreenId ShowTypeOverview(Program& p) {
    p.DisarmNotesKeys();  // for good: the main menu arms them again
    BeginEncyclopediaScreen(p);
    DrawTexts(p, kIntroTexts);
    DrawTree(p);
    DrawChannelBoxes(p);
    DrawTerminalLegend(p);
    DrawBottomBar(p);

    const Key enter = key::Char(key::kEnter);
    p.fetTypeKey = BlinkForKey(p, kFetMark);
    if (p.fetTypeKey == enter) return ScreenId::MainMenu;
    if (p.fetTypeKey == "s") return ScreenId::JfetPage;

    FillRect(p.screen, kFetLegendBox, p.colours.bgLightGrey);
    DrawText(p, kMosLegend);
    p.mosTypeKey = BlinkForKey(p, kMosMark);
    if (p.mosTypeKey == enter) return ScreenId::MainMenu;
    if (p.fetTypeKey == "m" && p.mosTypeKey == "v") return ScreenId::DepletionPage;
    if (p.fetTypeKey == "m" && p.mosTypeKey == "a") return ScreenId::EnhancementPage;
    return ScreenId::AskChannel;
}

std::span<const ScreenText> TypeOverviewLegends() { return kLegends; }
PromptPlace TypeOverviewFirstMark() { return kFetMark; }
PromptPlace TypeOverviewSecondMark() { return kMosMark; }

}  // namespace kanalsim

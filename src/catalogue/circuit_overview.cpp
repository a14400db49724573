#include "catalogue/circuit_overview.h"

#include <stdexcept>
#include <string>

#include "catalogue/schematics.h"
#include "design/circuit.h"
#include "ui/frame.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;
using frame::kLegendY;
constexpr ColourRole kHint = &ColourScheme::hintColour;
constexpr ColourRole kNumberInk = &ColourScheme::fgLightBlue;

// The grid: columns from x 0, 213, 427; rows from y 16, 165, 314.
constexpr int kColumnLines[] = {213, 427};
// Four lines bound three rows of 149 pixels each: 16 + 149 = 165, 165 + 149 = 314, 314 + 149 =
// 463. The cells below repeat these numbers, so both tables have to change together.
constexpr int kRowLines[] = {16, 165, 314, 463};

// After the circuit come left, top, right and bottom, then texts that start with y. A number
// stands 9 pixels right of and 6 below its cell's corner: cell 5 at x 213, y 165 has its "5" at x
// 222, y 171. Moving a cell means moving all its texts too.
constexpr OverviewCell kCells[] = {
    {1, 0, 16, 213, 165,
     {22, 9, Menu, 1, "1", kNumberInk},
     {19, 27, Label, 1, "Source-Schaltung mit einem"},
     {28, 29, Label, 1, " -Kanal-Sperrschicht-FET"},
     {{28, 27, Label, 1, "N"}, {28, 27, Label, 1, "P"}}},
    {4, 0, 165, 213, 314,
     {171, 9, Menu, 1, "4", kNumberInk},
     {168, 27, Label, 1, "Source-Schaltung mit einem"},
     {177, 29, Label, 1, " -Kanal-MOS-Verarmungstyp"},
     {{177, 27, Label, 1, "N"}, {177, 27, Label, 1, "P"}}},
    {7, 0, 314, 213, 463,
     {320, 9, Menu, 1, "7", kNumberInk},
     {317, 27, Label, 1, "Source-Schaltung mit einem"},
     {326, 27, Label, 1, "Kanal-MOS-Anreicherungstyp"},
     {{317, 190, Label, 1, "N-"}, {317, 190, Label, 1, "P-"}}},
    {2, 213, 16, 427, 165,
     {22, 222, Menu, 1, "2", kNumberInk},
     {19, 240, Label, 1, "Drain-Schaltung mit einem"},
     {28, 242, Label, 1, " -Kanal-Sperrschicht-FET"},
     {{28, 240, Label, 1, "N"}, {28, 240, Label, 1, "P"}}},
    {5, 213, 165, 427, 314,
     {171, 222, Menu, 1, "5", kNumberInk},
     {168, 240, Label, 1, "Drain-Schaltung mit einem"},
     {177, 242, Label, 1, " -Kanal-MOS-Verarmungstyp"},
     {{177, 240, Label, 1, "N"}, {177, 240, Label, 1, "P"}}},
    {8, 213, 314, 427, 463,
     {320, 222, Menu, 1, "8", kNumberInk},
     {317, 240, Label, 1, "Drain-Schaltung mit einem"},
     {326, 240, Label, 1, "Kanal-MOS-Anreicherungstyp"},
     {{317, 394, Label, 1, "N-"}, {317, 394, Label, 1, "P-"}}},
    {3, 427, 16, 639, 165,
     {22, 436, Menu, 1, "3", kNumberInk},
     {19, 454, Label, 1, "Gate-Schaltung mit einem"},
     {28, 456, Label, 1, " -Kanal-Sperrschicht-FET"},
     {{28, 454, Label, 1, "N"}, {28, 454, Label, 1, "P"}}},
    {6, 427, 165, 639, 314,
     {171, 436, Menu, 1, "6", kNumberInk},
     {168, 454, Label, 1, "Gate-Schaltung mit einem"},
     {177, 456, Label, 1, " -Kanal-MOS-Verarmungstyp"},
     {{177, 454, Label, 1, "N"}, {177, 454, Label, 1, "P"}}},
    {9, 427, 314, 639, 463,
     {320, 436, Menu, 1, "9", kNumberInk},
     {317, 454, Label, 1, "Gate-Schaltung mit einem"},
     {326, 454, Label, 1, "Kanal-MOS-Anreicherungstyp"},
     {{317, 600, Label, 1, "N-"}, {317, 600, Label, 1, "P-"}}},
};

constexpr ScreenText kTitle{2, 200, Menu, 1, "Übersicht aller FET-Grundschaltungen", kBlue};

constexpr ScreenText kLegend[] = {
    {kLegendY, 5, Menu, 1, "Wählen Sie !", kHint},
    {kLegendY, 110, Menu, 1, "andere Schaltungen:", kHint},
    {kLegendY, 310, Menu, 1, "Schaltungs-Nr.:", kHint},
    {kLegendY, 460, Menu, 1, "<┘ = Menü", kHint},
};

// Font 31 draws glyph 18 as an empty key cap, 24 and 23 as a left and a
// right arrow to go inside it.
constexpr ScreenText kKeySymbols[] = {
    {kLegendY, 255, Menu, 1, "\x12", kHint}, {kLegendY + 2, 257, Menu, 1, "\x18", kHint},
    {kLegendY, 275, Menu, 1, "\x12", kHint}, {kLegendY + 2, 277, Menu, 1, "\x17", kHint},
};
// The two slices rely on the order of kKeySymbols: entries 0 and 1 are cap and arrow of the left
// key, 2 and 3 those of the right one.
constexpr std::span<const ScreenText> kLeftKey(kKeySymbols, 2);
constexpr std::span<const ScreenText> kRightKey(kKeySymbols + 2, 2);

constexpr ScreenText kPrompt{kLegendY, 420, Menu, 1, "?", kHint};
constexpr int kKeyEchoX = 430;

// Half a blink cycle. A key pressed just after ReadKey has looked is taken about 0.6 s later and
// acted on about 1.2 s after the press.
constexpr double kPhaseSeconds = 0.3;

// The number box, title and channel text of a cell; its schematic is
// drawn by DrawCellCircuit.
void DrawCellHeading(Program& p, const OverviewCell& cell) {
    Screen& s = p.screen;
    const ColourScheme& c = p.colours;
    const auto left = static_cast<float>(cell.left), top = static_cast<float>(cell.top);
    s.Box(left + 3, top + 3, left + 20, top + 19, c.fgLightBlue);
    s.Fill(left + 5, top + 6, c.bgWhite, c.fgLightBlue);
    DrawText(p, cell.number);
    DrawText(p, cell.line1);
    DrawText(p, cell.line2);
    if (p.learner.channel == Channel::N) DrawText(p, cell.channel[0]);
    if (p.learner.channel == Channel::P) DrawText(p, cell.channel[1]);
}

// The cell's circuit from its top-left corner; the arrow keys' redraw
// writes the signal labels once more over it.
void DrawCellCircuit(Program& p, const OverviewCell& cell, int variant, bool signalLabelsAgain = false) {
    const ScopedOrigin at(p.screen, {cell.left, cell.top});
    const CircuitDrawing& drawing = CircuitDrawingOf(cell.circuit, variant);
    DrawCircuit(p, drawing);
    if (signalLabelsAgain) DrawSignalLabels(p, drawing.signalLabels);
}

void SelectVariant(Program& p, int variant) {
    p.learner.variant = variant;
    // The arrow keys redraw the cells of the circuits with two variants.
    for (const OverviewCell& cell : kCells) {
        if (!CircuitNumbered(cell.circuit).HasVariants()) continue;
        // Below the number box and the title lines, inside the grid lines.
        p.screen.FillBox(Rect{cell.left + 1, cell.top + 20, cell.right - 1, cell.top + 148}, p.colours.bgLightGrey);
        DrawCellCircuit(p, cell, variant, true);
    }
}

// The arrows act on the overview only: disarmed on every way out, also
// when a trap handler transfers to another screen.
class [[nodiscard]] ArrowTraps {
public:
    explicit ArrowTraps(Platform& platform) : platform_(platform) {
        // The handler is emptied before the trap is armed. Disarming does not remove handlers, so
        // one installed on an earlier visit could otherwise redraw cells of a grid that is still
        // being drawn.
        for (const TrapKey arrow : kArrows) {
            platform.SetTrapHandler(arrow, nullptr);  // installed once the overview is drawn
            platform.ArmTrap(arrow);
        }
    }
    // After a normal selection ReadSelectionKey has already disarmed the arrows, so this disarms
    // them a second time.
    ~ArrowTraps() { Disarm(platform_); }
    // Not copyable, since the end of either copy would disarm the traps while the other is still
    // in use.
    ArrowTraps(const ArrowTraps&) = delete;
    ArrowTraps& operator=(const ArrowTraps&) = delete;

    // Static so that ReadSelectionKey can end the traps early without holding the guard object.
    static void Disarm(Platform& platform) {
        for (const TrapKey arrow : kArrows) platform.DisarmTrap(arrow);
    }

private:
    static constexpr TrapKey kArrows[] = {TrapKey::Left, TrapKey::Right};
    Platform& platform_;
};

// Hiding a key is drawing the same glyphs in the bar's background colour, so one function serves
// both halves of the blink.
void DrawKeySymbol(Program& p, std::span<const ScreenText> symbol, int colour) {
    for (const ScreenText& part : symbol) DrawText(p, part, colour);
}

// One key per 0.6 s cycle, taken at its start; the cycle is completed
// before the key is acted on. The arrow traps are served during the waits.
Key ReadSelectionKey(Program& p) {
    const ColourScheme& c = p.colours;
    Key key;
    do {
        // An empty key means that nothing was pressed and keeps the loop blinking.
        key = p.platform.ReadKey();
        // From the selection key on the arrows do nothing, also in the rest
        // of this cycle.
        if (!key.empty()) ArrowTraps::Disarm(p.platform);
        // An arrow handler may run in here and redraw four cells, so the screen origin can be a
        // different one after the wait.
        p.platform.Wait(kPhaseSeconds);
        DrawText(p, kPrompt);
        DrawKeySymbol(p, kLeftKey, c.hintColour);
        DrawKeySymbol(p, kRightKey, c.bgLightGrey);
        p.platform.Wait(kPhaseSeconds);
        DrawText(p, kPrompt, c.bgLightGrey);
        DrawKeySymbol(p, kLeftKey, c.bgLightGrey);
        DrawKeySymbol(p, kRightKey, c.hintColour);
    } while (key.empty());
    // The last cycle always ends with the "?" erased and the right key lit, and the caller then
    // adds the echo of the key.
    return key;
}

}  // namespace

std::span<const OverviewCell> OverviewCells() { return kCells; }

const OverviewCell& OverviewCellOf(int circuit) {
    for (const OverviewCell& cell : kCells)
        if (cell.circuit == circuit) return cell;
    // Only numbers 1 to 9 have a cell. The redraw takes its numbers from kVariantCells, so this is
    // reached only by a wrong number from a caller or in that table.
    throw std::out_of_range("no overview cell " + std::to_string(circuit));
}

std::span<const ScreenText> OverviewLegend() { return kLegend; }
std::span<const ScreenText> OverviewKeySymbols() { return kKeySymbols; }
ScreenText OverviewPrompt() { return kPrompt; }
ScreenText OverviewKeyEcho(std::string_view utf8) { return {kLegendY, kKeyEchoX, Menu, 1, utf8, kHint}; }

// "7" gives 7, "12" gives 12 and "x" gives 0. With at most two characters the value cannot pass
// 99, and the caller sends everything outside 1 to 9 to the main menu.
int CircuitNumberOf(const Key& key) {
    int value = 0;
    for (const char ch : key) {  // one or two characters
        if (ch < '0' || ch > '9') break;
        value = value * 10 + (ch - '0');
    }
    return value;
}

void DrawOverviewFrame(Program& p) {
    Screen& s = p.screen;
    const ColourScheme& c = p.colours;
    s.Box(0, 0, frame::kRight, frame::kBottom);
    for (const int y : kRowLines) s.Line({0, y}, {frame::kRight, y});
    for (const int x : kColumnLines)
        s.Line({x, kRowLines[0]}, {x, frame::kBottomBarLineY});
    FillBars(s, c.bgLightGrey, c.fgWhite);
}

namespace {

void SelectBasicVariant(Program& p) { SelectVariant(p, 0); }

void SelectDividerVariant(Program& p) { SelectVariant(p, 1); }

}  // namespace

ScreenId ShowCircuitOverview(Program& p) {
    Screen& s = p.screen;
    const ColourScheme& c = p.colours;
    Platform& platform = p.platform;
    s.Clear();
    s.SetInk(c.fgWhite);
    s.SetBackground(c.bgLightGrey);
    p.DisarmNotesKeys();
    // Arrows pressed while the overview is drawn are kept until the
    // handlers are in place.
    const ArrowTraps arrows(platform);

    DrawOverviewFrame(p);
    DrawText(p, kTitle);
    DrawVersionMark(p, &ColourScheme::fgBlue);
    // The cells with two variants always open in the basic one.
    for (const OverviewCell& cell : kCells) {
        DrawCellHeading(p, cell);
        DrawCellCircuit(p, cell, 0);
    }
    DrawTexts(p, kLegend);

    platform.SetTrapHandler(TrapKey::Right, [&p] { SelectDividerVariant(p); });
    platform.SetTrapHandler(TrapKey::Left, [&p] { SelectBasicVariant(p); });
    const Key selection = ReadSelectionKey(p);

    if (selection == key::Char(key::kEnter)) return ScreenId::MainMenu;
    p.learner.circuitNumber = CircuitNumberOf(selection);
    p.text.TextOutCp437(kLegendY, kKeyEchoX, c.hintColour, Menu, 1, selection);
    s.SetInk(c.fgWhite);
    if (FindCircuit(p.learner.circuitNumber)) return ScreenId::CircuitScreen;
    return ScreenId::MainMenu;
}

}  // namespace kanalsim

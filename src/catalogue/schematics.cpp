#include "catalogue/schematics.h"

#include <cmath>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "design/circuit.h"
#include "design/pi.h"
#include "draw/turtle.h"
#include "encyclopedia/fet_symbols.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;

// A label at (dx, dy) from the origin, font 35, mode 1.
struct PartLabel {
    int dx, dy;
    std::string_view text;
    ColourRole ink = &ColourScheme::fgWhite;
};

// The labels of a label routine, and where it puts the sign before "UB".
struct LabelFamily {
    std::span<const PartLabel> labels;
    Point sign;
};

// One sine curve: (x0 + t, y0 + sign * s / divisor) from the origin.
struct Curve {
    float x0, y0;
    float sign;
    float divisor;
};

struct SchematicData {
    std::span<const std::string_view> strings;  // wiring, then junction dots
    SignalLabelPlaces signalLabels;
    const LabelFamily& family;
    std::span<const PartLabel> labels;  // drawn after the family's
    Curve u1, u2;
};

constexpr FontId kLabelFont = Running;
constexpr int kLabelMode = 1;
constexpr float kTerminalRadius = 2;
constexpr float kFetCircleRadius = 15;

// ---------------------------------------------------------------- terminals

// Input E, output A, supply UB, 0 V right, 0 V left.
constexpr Point kSourceTerminals[] = {{23, 90}, {178, 62}, {186, 24}, {186, 141}, {23, 141}};
constexpr Point kDrainTerminals[] = {{23, 50}, {178, 63}, {186, 24}, {186, 141}, {23, 141}};
constexpr Point kDrainDividerTerminals[] = {{23, 83}, {178, 98}, {186, 24}, {186, 141}, {23, 141}};
constexpr Point kGateTerminals[] = {{25, 40}, {186, 40}, {168, 102}, {186, 141}, {25, 141}};

void DrawTerminals(Program& p, std::span<const Point> centres) {
    Screen& s = p.screen;
    for (const Point c : centres)
        s.Circle(c, kTerminalRadius);
}

// ---------------------------------------------------------------- labels

constexpr PartLabel kSourceFamilyLabels[] = {
    {21, 76, "E"}, {176, 48, "A"}, {41, 70, "Ck"}, {105, 39, "Ra"}, {49, 111, "Rg"},
    {105, 116, "Rs"}, {149, 127, "Cs"}, {196, 18, "UB"},
};
constexpr LabelFamily kSourceFamily{kSourceFamilyLabels, {190, 18}};

constexpr PartLabel kSupplyFamilyLabels[] = {{196, 18, "UB"}, {105, 113, "Ra"}};
constexpr LabelFamily kSupplyFamily{kSupplyFamilyLabels, {190, 18}};

constexpr PartLabel kGateFamilyLabels[] = {
    {26, 24, "Ck"}, {44, 84, "Rs"}, {147, 60, "Ra"}, {179, 96, "UB"}, {182, 25, "A"}, {23, 44, "E"},
};
constexpr LabelFamily kGateFamily{kGateFamilyLabels, {173, 96}};

constexpr Point kZeroVolt{195, 134};

std::string_view SignOf(std::string_view polarity) {
    if (polarity == "n") return "+";
    if (polarity == "p") return "-";
    return {};
}

void DrawLabel(Program& p, Point at, std::string_view text, int colour) {
    p.text.TextOut(at.y, at.x, colour, kLabelFont, kLabelMode, text);
}

void DrawLabels(Program& p, std::span<const PartLabel> labels) {
    for (const PartLabel& label : labels) DrawLabel(p, {label.dx, label.dy}, label.text, p.colours.*label.ink);
}

void DrawFamilyLabels(Program& p, const LabelFamily& family) {
    DrawLabels(p, family.labels);
    DrawLabel(p, family.sign, SignOf(PolarityOf(p.learner.channel)), p.colours.fgWhite);
}

// ---------------------------------------------------------------- curves

// One period over 18 pixels: s = 76 sin(pi 8/72 t), t from 0 by 0.1 while
// it does not exceed 18, all in single precision as the stored pictures
// were made (180 steps; the last t is about 17.9).
struct CurveStep {
    float t, swing;
};

// The steps are the same for every schematic, so they are worked out once.
const std::vector<CurveStep>& CurveSteps() {
    static const std::vector<CurveStep> steps = [] {
        std::vector<CurveStep> out;
        const float angle_per_t = kPi * 8 / 72;
        for (float t = 0; t <= 18; t += 0.1f) out.push_back({t, 76 * std::sin(angle_per_t * t)});
        return out;
    }();
    return steps;
}

void DrawSignalCurves(Program& p, const Curve& u1, const Curve& u2) {
    Screen& s = p.screen;
    for (const auto [t, swing] : CurveSteps()) {
        for (const auto& [curve, colour] : {std::pair{u1, p.colours.fgLightCyan}, std::pair{u2, p.colours.fgLightGreen}})
            s.SetPoint(curve.x0 + t, curve.y0 + curve.sign * (swing / curve.divisor), colour);
    }
}

// ---------------------------------------------------------------- schematics

constexpr std::string_view kSourceStrings[] = {
    "D10L5D20R10U20L5BD20D10",                          // Rs down to the rail
    "NL100NR58R20",                                     // the rail
    "U16L8U1R16U1NL16D2L8BU5L8U2R16D2L8BU2U15L20",      // Cs up to the source lead
    "BD38BL55U16L5U20R10D20L5BU20U15",                  // Rg
    "NR20L21D8L1U16R1D8BL4D8L1U16R1D8L20BR85",          // gate lead, Ck, lead to E
    "BR15BU23U5NR50U8L5U20R10D20L5BU20U10NR58",         // output line, Ra, supply line
    // Drain node, top of Cs, foot of Rs, foot of Cs, foot of Rg, gate node.
    "BD38L1U1R2D2L2U1R1", "BD41L1U1R2D2L2U1R1", "BD38L1U1R2D2L2U1R1",
    "BR20L1U1R2D2L2U1R1", "BL75L1U1R2D2L2U1R1", "BU51L1U1R2D2L2U1R1",
};

constexpr std::string_view kSourceDividerStrings[] = {
    "D40",                                              // source lead to the rail
    "NL100NR58",                                        // the rail
    "BL55U16L5U20R10D20L5BU20U15",                      // Rg
    "NR20L21D8L1U16R1D8BL4D8L1U16R1D8L20BR85",          // gate lead, Ck, lead to E
    "BR15BU23U5NR50U8L5U20R10D20L5BU20U10NR58",         // output line, Ra, supply line
    // Drain node, foot of the source lead, foot of Rg, gate node.
    "BD38L1U1R2D2L2U1R1", "BD79L1U1R2D2L2U1R1", "BL55L1U1R2D2L2U1R1", "BU51L1U1R2D2L2U1R1",
    "U23L5U20R10D20L5BU20U23R55",                       // R1 up to the supply line
    "L1U1R2D2L2U1R1",                                   // where R1 meets the supply line
};

constexpr std::string_view kDrainStrings[] = {
    "D10L5D20R10U20L5BD20D10",                          // Rs
    "R20U16L8U1R16U1NL16D2L8BU5L8U2R16D2L8BU2U15NR30L20",  // Cs, output line to A
    "BD38D10L5D20R10U20L5BD20D10",                      // Ra down to the rail
    "NL100NR58",                                        // the rail
    "BU40L55U16L5U20R10D20L5BU20U15",                   // Rs-Ra node to Rg, Rg up
    "NR20L21D8L1U16R1D8BL4D8L1U16R1D8L20BR100",         // gate lead, Ck, lead to E
    "BU26NR58",                                         // supply line from the drain
    // Output node, top of Cs, Rs-Ra node, foot of Ra, gate node.
    "BD39L1U1R2D2L2U1R1", "BR20L1U1R2D2L2U1R1", "BL20BD38L1U1R2D2L2U1R1",
    "BD40L1U1R2D2L2U1R1", "BL55BU91L1U1R2D2L2U1R1",
};

constexpr std::string_view kDrainDividerStrings[] = {
    "D13L5D20R10U20L5BD20D14",                          // Ra down to the rail
    "NL100NR58",                                        // the rail
    "BL55U19L5U20R10D20L5BU20U19",                      // Rg
    "NR20L21D8L1U16R1D8BL4D8L1U16R1D8L20BR85",          // gate lead, Ck, lead to E
    "BR15BU16U43NR58",                                  // drain lead up, supply line
    "BD74L1U1R2D2L2U1R1NR50",                           // dot at the source, output line
    // Foot of Ra, foot of Rg, gate node.
    "BD43L1U1R2D2L2U1R1", "BL55L1U1R2D2L2U1R1", "BU58L1U1R2D2L2U1R1",
    "U20L5U20R10D20L5BU20U19R55",                       // R1 up to the supply line
    "L1U1R2D2L2U1R1",                                   // where R1 meets the supply line
};

// The gate circuits start from the drain lead of the turned symbol.
constexpr std::string_view kGateStrings[] = {
    "TA0",
    "R45NR15D15L5D20R10U20L5BD20D25",                   // drain line, lead to A, Ra to UB
    "BU60BL141R15D8R1U16L1D8BR4D8R1U16L1D8R50",         // from E: Ck, line to the source
    "BL33D40L5D20R10U20L5BD20D41",                      // Rs down to the rail
    "NL36NR121",                                        // the rail
    "BR45U15L5U20R10D20L5BU20U15BD50",                  // Rg
    "BR20U20L8U1R16U1NL16D2L8BU5L8U2R16D2L8BU2U20L20",  // Cg, joined to the gate node
    // Gate node, foot of Rg, foot of Cg, foot of Rs, source node, output node.
    "D1L1U2R2D2L1", "BD47L1U2R2D2L1", "BR20L1U2R2D2L1",
    "BL65L1U2R2D2L1", "BU101L1U2R2D2L1", "BR105L1U2R2D2L1",
};

constexpr std::string_view kGateDividerStrings[] = {
    "TA0",
    "R45NR15D15L5D20R10U20L5BD20D25",
    "BU60BL141R15D8R1U16L1D8BR4D8R1U16L1D8R50",
    "BL33D40L5D20R10U20L5BD20D41",
    "NL36NR121",
    "BR25U15L5U20R10D20L5BU20U12BD47",                  // Rg
    "BR20U20L8U1R16U1NL16D2L8BU5L8U2R16D2L8BU2U20NL20", // Cg, joined to Rg's top
    "BR60L19D5L20U10R20D5BL20L21",                      // R1 from the UB node to the gate node
    // Gate node, foot of Cg, foot of Rg, foot of Rs, source node, output
    // node, UB node.
    "D1L1U2R2D2L1", "BD47L1U2R2D2L1", "BL20L1U2R2D2L1", "BL25L1U2R2D2L1",
    "BU101L1U2R2D2L1", "BR105L1U2R2D2L1", "BD54L1U2R2D2L1",
};

// "Rs" and "Cs" of the source family drawn again in the paper colour: the
// enhancement source circuit has neither.
constexpr PartLabel kSourceDividerLabels[] = {
    {51, 50, "R1"}, {105, 116, "Rs", &ColourScheme::bgLightGrey}, {149, 127, "Cs", &ColourScheme::bgLightGrey}};
constexpr PartLabel kDrainLabels[] = {{21, 36, "E"},   {174, 48, "A"},  {41, 30, "Ck"},
                                  {105, 73, "Rs"}, {149, 87, "Cs"}, {49, 69, "Rg"}};
constexpr PartLabel kDrainDividerLabels[] = {
    {21, 68, "E"}, {174, 83, "A"}, {41, 62, "Ck"}, {49, 111, "Rg"}, {51, 48, "R1"}};
constexpr PartLabel kGateLabels[] = {{88, 111, "Rg"}, {132, 123, "Cg"}};
constexpr PartLabel kGateDividerLabels[] = {{69, 111, "Rg"}, {113, 123, "Cg"}, {134, 101, "R1"}};

constexpr SignalLabelPlaces kSourceSignals{{5, 102}, {185, 89}};
constexpr SignalLabelPlaces kDrainSignals{{5, 64}, {185, 75}};
constexpr SignalLabelPlaces kDrainDividerSignals{{5, 98}, {185, 111}};
constexpr SignalLabelPlaces kGateSignals{{5, 52}, {196, 69}};

// The source circuit inverts and amplifies, the drain circuit follows, the
// gate circuit amplifies in phase.
constexpr Curve kSourceU1{2, 90, -1, 8}, kSourceU2{182, 62, +1, 3};
constexpr Curve kDrainU1{2, 50, -1, 8}, kDrainU2{182, 63, -1, 8};
constexpr Curve kDrainDividerU1{2, 84, -1, 8}, kDrainDividerU2{182, 98, -1, 8};
constexpr Curve kGateU1{2, 40, -1, 8}, kGateU2{191, 40, -1, 3};

const SchematicData kSource{kSourceStrings, kSourceSignals, kSourceFamily, {}, kSourceU1, kSourceU2};
const SchematicData kSourceDivider{kSourceDividerStrings, kSourceSignals, kSourceFamily, kSourceDividerLabels,
                                   kSourceU1, kSourceU2};
const SchematicData kDrain{kDrainStrings, kDrainSignals, kSupplyFamily, kDrainLabels, kDrainU1, kDrainU2};
const SchematicData kDrainDivider{kDrainDividerStrings, kDrainDividerSignals, kSupplyFamily, kDrainDividerLabels,
                                  kDrainDividerU1, kDrainDividerU2};
const SchematicData kGate{kGateStrings, kGateSignals, kGateFamily, kGateLabels, kGateU1, kGateU2};
const SchematicData kGateDivider{kGateDividerStrings, kGateSignals, kGateFamily, kGateDividerLabels, kGateU1,
                                 kGateU2};

void DrawSchematic(Program& p, const SchematicData& d) {
    for (const std::string_view part : d.strings) p.turtle.Draw(part);
    DrawSignalLabels(p, d.signalLabels);
    DrawFamilyLabels(p, d.family);
    DrawLabels(p, d.labels);
    DrawSignalCurves(p, d.u1, d.u2);
}

// The schematics of the other forms; the source circuits' is public.
void DrawSourceDividerSchematic(Program& p) { DrawSchematic(p, kSourceDivider); }
void DrawDrainSchematic(Program& p) { DrawSchematic(p, kDrain); }
void DrawDrainDividerSchematic(Program& p) { DrawSchematic(p, kDrainDivider); }
void DrawGateSchematic(Program& p) { DrawSchematic(p, kGate); }
void DrawGateDividerSchematic(Program& p) { DrawSchematic(p, kGateDivider); }

// ---------------------------------------------------------------- circuits

constexpr Point kSourceCircle{117, 83};
constexpr Point kDrainCircle{117, 43};
constexpr Point kDrainDividerCircle{117, 76};
constexpr Point kJfetGateCircle{115, 49};
constexpr Point kMosGateCircle{115, 47};

// A circuit in its basic variant or only form, and its divider variant
// where it has one.
struct CircuitDrawings {
    CircuitDrawing basic;
    CircuitDrawing divider;
};

// By circuit, in the order of kCircuits.
const CircuitDrawings kDrawings[] = {
    {{DrawSourceTerminals, kSourceCircle, DrawJfetSymbol, DrawSourceSchematic, kSourceSignals}, {}},
    {{DrawDrainTerminals, kDrainCircle, DrawJfetSymbol, DrawDrainSchematic, kDrainSignals},
     {DrawDrainDividerTerminals, kDrainDividerCircle, DrawJfetSymbol, DrawDrainDividerSchematic,
      kDrainDividerSignals}},
    {{DrawGateTerminals, kJfetGateCircle, DrawJfetSymbolTurned, DrawGateSchematic, kGateSignals},
     {DrawGateTerminals, kJfetGateCircle, DrawJfetSymbolTurned, DrawGateDividerSchematic, kGateSignals}},
    {{DrawSourceTerminals, kSourceCircle, DrawMosDepletionSymbol, DrawSourceSchematic, kSourceSignals}, {}},
    {{DrawDrainTerminals, kDrainCircle, DrawMosDepletionSymbol, DrawDrainSchematic, kDrainSignals},
     {DrawDrainDividerTerminals, kDrainDividerCircle, DrawMosDepletionSymbol, DrawDrainDividerSchematic,
      kDrainDividerSignals}},
    {{DrawGateTerminals, kMosGateCircle, DrawMosDepletionSymbolTurned, DrawGateSchematic, kGateSignals},
     {DrawGateTerminals, kMosGateCircle, DrawMosDepletionSymbolTurned, DrawGateDividerSchematic, kGateSignals}},
    {{DrawSourceTerminals, kSourceCircle, DrawMosEnhancementSymbol, DrawSourceDividerSchematic, kSourceSignals}, {}},
    {{DrawDrainDividerTerminals, kDrainDividerCircle, DrawMosEnhancementSymbol, DrawDrainDividerSchematic,
      kDrainDividerSignals},
     {}},
    {{DrawGateTerminals, kMosGateCircle, DrawMosEnhancementSymbolTurned, DrawGateDividerSchematic, kGateSignals},
     {}},
};
static_assert(std::size(kDrawings) == kCircuitCount, "one row each");

}  // namespace

void DrawSourceTerminals(Program& p) { DrawTerminals(p, kSourceTerminals); }
void DrawDrainTerminals(Program& p) { DrawTerminals(p, kDrainTerminals); }
void DrawDrainDividerTerminals(Program& p) { DrawTerminals(p, kDrainDividerTerminals); }
void DrawGateTerminals(Program& p) { DrawTerminals(p, kGateTerminals); }

void DrawSourceSchematic(Program& p) { DrawSchematic(p, kSource); }

void DrawSignalLabels(Program& p, const SignalLabelPlaces& places) {
    DrawLabel(p, places.u1, "u1", p.colours.fgLightCyan);
    DrawLabel(p, places.u2, "u2", p.colours.fgLightGreen);
    DrawLabel(p, kZeroVolt, "0V", p.colours.fgWhite);
}

const CircuitDrawing& CircuitDrawingOf(int circuit, int variant) {
    const Circuit* chosen = FindCircuit(circuit);
    if (!chosen || variant < 0 || variant > 1)
        throw std::out_of_range("no drawing of circuit " + std::to_string(circuit) + " in variant " +
                                std::to_string(variant));
    const CircuitDrawings& drawings = kDrawings[RowOf(*chosen)];
    return variant == 1 && chosen->HasVariants() ? drawings.divider : drawings.basic;
}

void DrawCircuit(Program& p, const CircuitDrawing& d) {
    Screen& s = p.screen;
    d.terminals(p);
    s.Circle(d.circleOffset, kFetCircleRadius);
    d.symbol(p.turtle, PolarityOf(p.learner.channel));
    d.schematic(p);
}

}  // namespace kanalsim

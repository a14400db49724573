#include "encyclopedia/structures.h"

#include <span>

#include "design/pi.h"
#include "encyclopedia/page_kit.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;

// Offsets from the drawing origin.
using Offset = Point;

float At(int offset) { return static_cast<float>(offset); }

void Line(Program& p, Offset a, Offset b, int colour) { p.screen.Line(At(a.x), At(a.y), At(b.x), At(b.y), colour); }

// A flood fill inside the drawing's fgWhite lines.
void FillRegion(Program& p, Offset seed, ColourRole fill) {
    p.screen.Fill(seed, p.colours.*fill, p.colours.fgWhite);
}

void DrawStrings(Program& p, std::span<const std::string_view> strings) {
    for (const std::string_view commands : strings) p.turtle.Draw(commands);
}

void DrawTexts(Program& p, const std::vector<ScreenText>& rows) {
    for (const ScreenText& row : rows) DrawText(p, row);
}

// ---- junction FET

constexpr std::string_view kJfetStrings[] = {
    "BR40BD40R50D80L50U80",          // the crystal, 50 x 80
    "BD25BR15D30BR20U30",            // inner edges of the gate regions
    "BR16BU10D50BL52U50",            // gate contacts
    "BU16BR6R40BD82L40",             // drain and source contacts
    "BR20ND30BU82NU20",              // drain and source leads
    "BD41BR26R10D50L72U50NR10NL30",  // gate connection around the crystal, gate lead
    "U1L1D2R2U2L1",                  // the junction dot
};

// Quarter arcs of radius 15 that round the gate regions off; angles in
// quarter turns.
struct QuarterArc {
    Offset centre;
    int from, to;
};
constexpr QuarterArc kGateArcs[] = {{{40, 65}, 0, 1}, {{40, 95}, 3, 0}, {{90, 65}, 1, 2}, {{90, 95}, 2, 3}};

std::vector<ScreenText> JfetTexts(const StructureArgs& a) {
    return {
        {19, 34, Label, 1, "Drain D"},
        {69, 0, Label, 1, "Gate G"},
        {136, 23, Label, 1, "Source S"},
        {29, 70, Label, 1, a.drainVoltage, &ColourScheme::fgLightBlue},
        {83, 5, Label, 1, a.gateVoltage, &ColourScheme::fgLightBlue},
        {146, 70, Label, 1, "0V", &ColourScheme::fgLightBlue},
        {65, 45, Label, 1, a.gateLetter},
        {65, 81, Label, 1, a.gateLetter},
        {52, 64, Label, 1, a.channelLetter},
    };
}

// ---- MOS types

constexpr std::string_view kMosSubstrate = "BR40BD40R50D80L50U80";
constexpr std::string_view kMosTerminals[] = {
    "BL23BU22U18NL37U18",         // gate plate and gate lead
    "BR2BU3NU18BD42ND18",         // drain and source contacts
    "BD9L10D35",                  // source lead
    "BU95NU30R10",                // drain lead
    "BR52BD12D36BU18R10D50L73",   // bulk contact and its connection to the source
    "U1R2D2L2",                   // the dot where they meet
};

// Where the two MOS structures differ.
struct MosVariant {
    std::string_view wells;  // the two wells, with the channel strip if there is one
    bool channelStrip;
    Offset bulkPointer;  // start of the line from the bulk label into the substrate
};
// The depletion type's channel strip runs along the left edge, between the
// lines at x 40 and 55; the enhancement type has none.
constexpr MosVariant kDepletion{"BR20D20L5ND40L15D40R20D20", true, {65, 35}};
constexpr MosVariant kEnhancement{"BR20D20L20D40R20D20", false, {70, 35}};

constexpr ScreenText kOxideLabel{99, 5, Label, 1, "SiO2", &ColourScheme::fgLightGreen};

std::vector<ScreenText> MosTerminalTexts(const StructureArgs& a) {
    return {
        {13, -1, Label, 1, "Drain D"},
        {69, -1, Label, 1, "Gate G"},
        {146, -1, Label, 1, "Source S"},
        {71, 95, Label, 1, "B"},
        {27, 0, Label, 1, a.drainVoltage, &ColourScheme::fgLightBlue},
        {83, 5, Label, 1, a.gateVoltage, &ColourScheme::fgLightBlue},
        {136, 12, Label, 1, "0V", &ColourScheme::fgLightBlue},
    };
}

std::vector<ScreenText> MosRegionTexts(const StructureArgs& a, const MosVariant& v) {
    std::vector<ScreenText> rows = {
        {46, 45, Label, 1, a.wellLabel, &ColourScheme::dopingLabelInk},
        {106, 45, Label, 1, a.wellLabel, &ColourScheme::dopingLabelInk},
    };
    if (v.channelStrip) rows.push_back({76, 45, Label, 1, a.channelLetter});
    rows.push_back({76, 70, Label, 1, a.substrateLetter});
    rows.push_back({17, 53, Label, 1, "Bulk(B)="});
    rows.push_back({26, 45, Label, 1, a.substrateLabel});
    return rows;
}

std::vector<ScreenText> MinorityTexts(const StructureArgs& a) {
    return {
        {134, 42, Label, 1, a.minorityLetter, a.minorityInk},
        {134, 49, Label, 1, "-Minoritäts", a.minorityInk},
        {143, 58, Label, 1, "-träger", a.minorityInk},
    };
}

// Minority carriers pulled into the channel zone, as filled dots.
constexpr Offset kCarrierDots[] = {
    {45, 65}, {45, 75}, {45, 85}, {45, 95}, {50, 70}, {50, 80}, {50, 90}, {70, 50}, {72, 62},
    {77, 69}, {61, 72}, {82, 92}, {59, 87}, {67, 101}, {76, 111},
};

// Substrate, wells, leads and bulk; the terminal labels; the fills with
// their region labels; the bulk pointer and the oxide layer.
void DrawMosStructure(Program& p, const StructureArgs& a, const MosVariant& v) {
    const ColourScheme& c = p.colours;
    p.turtle.Draw(kMosSubstrate);
    p.turtle.Draw(v.wells);
    DrawStrings(p, kMosTerminals);
    DrawTexts(p, MosTerminalTexts(a));

    FillRegion(p, {42, 42}, a.wellFill);
    FillRegion(p, {42, 105}, a.wellFill);
    if (v.channelStrip) FillRegion(p, {42, 70}, a.channelFill);
    FillRegion(p, {72, 80}, a.substrateFill);
    DrawTexts(p, MosRegionTexts(a, v));

    Line(p, v.bulkPointer, {v.bulkPointer.x + 10, 50}, c.fgWhite);
    p.screen.Box(38, 60, 39, 100, c.fgLightGreen);
    DrawText(p, kOxideLabel);
    Line(p, {25, 96}, {38, 87}, c.fgWhite);
}

}  // namespace

void DrawJfetStructure(Program& p, const StructureArgs& a) {
    DrawStrings(p, kJfetStrings);
    const float quarter = kPi / 2;
    for (const QuarterArc& arc : kGateArcs)
        p.screen.Arc(At(arc.centre.x), At(arc.centre.y), 15,
                     static_cast<float>(arc.from) * quarter, static_cast<float>(arc.to) * quarter, p.colours.fgWhite);
    FillRegion(p, {42, 80}, a.gateFill);
    FillRegion(p, {78, 80}, a.gateFill);
    FillRegion(p, {62, 80}, a.channelFill);
    DrawTexts(p, JfetTexts(a));
}

void DrawDepletionStructure(Program& p, const StructureArgs& a) {
    DrawMosStructure(p, a, kDepletion);
}

void DrawEnhancementStructure(Program& p, const StructureArgs& a) {
    DrawMosStructure(p, a, kEnhancement);
    DrawTexts(p, MinorityTexts(a));
    const int dot = p.colours.*a.channelFill;
    for (const Offset& d : kCarrierDots) {
        p.screen.Circle(d, 2, dot);
        p.screen.Fill(d, dot, dot);
    }
    Line(p, {82, 133}, {76, 111}, p.colours.fgWhite);
}

}  // namespace kanalsim

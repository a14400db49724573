#include "calculator/hints.h"

#include <iterator>

#include "calculator/entry_frame.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;
// Two pixels inside the left edge of kSlopeBox.
constexpr int kX = 430;

constexpr ScreenText kCriteriaTitle{158, kX, Running, 1, "Auswahlkriterien:"};

// The gaps at y 260, 292 and 312 are deliberate: SelectionCriteriaTexts fills them with the lines
// that depend on circuit and channel.
constexpr ScreenText kCriteriaAlways[] = {
    {171, kX, Label, 1, "* Wählen Sie UB nach der maximal "},
    {181, kX, Label, 1, "  gewünschten Signalamplitude und"},
    {191, kX, Label, 1, "  nach der maximalen Spannung    "},
    {201, kX, Label, 1, "  UDS0 des FET, z.B. 10V ... 40V."},
    {228, kX, Label, 1, "* Wählen Sie ID und die dazugehö-"},
    {238, kX, Label, 1, "  rige Spannung Ugs nach dem aus-"},
    {248, kX, Label, 1, "  gewählten FET, z.B. bei einer  "},
    {276, kX, Label, 1, "    ID  ≈ 1mA ... 6mA"},
    {302, kX, Label, 1, "  wegen d. optimalen Aussteuerung"},
};

// Indexed [enhancement][p-channel].
constexpr ScreenText kUgsRange[2][2] = {
    {{260, kX, Label, 1, "  Ugs  ≈ -5V ... -1V"}, {260, kX, Label, 1, "  Ugs  ≈ +5V ... +1V"}},
    {{260, kX, Label, 1, "  Ugs  ≈ +1V ... +3V"}, {260, kX, Label, 1, "  Ugs  ≈ -1V ... -3V"}},
};
constexpr ScreenText kPotentialSource{292, kX, Label, 1, "* Das Potential an Source US0 soll"};
constexpr ScreenText kPotentialDrain{292, kX, Label, 1, "* Das Potential an Drain UD0 soll"};
constexpr ScreenText kHalfSupply{312, kX, Label, 1, "  bei ca. UB/2 liegen.           "};
constexpr ScreenText kHalfRest{312, kX, Label, 1, "  bei ca. (UB-URS)/2 liegen.     "};

// Begins below the last criteria line at y 312 and reaches past the resistor hint at 434 to 454.
// Clearing it thus spares the criteria but wipes the resistor hint.
constexpr Rect kSlopeBox{428, 334, 638, 462};
constexpr ScreenText kSlopeFirst[] = {
    {335, kX, Label, 1, "* Die Steilheit S beträgt nur wenige"},
    {345, kX, Label, 1, "  mA/V,  z.B.  2mA/V ... 5mA/V"},
};
// Its third line, at y 355, uses the gap before kSlopeRest starts at 368; a fourth would not fit.
constexpr ScreenText kSlopeFirstEnhancement[] = {
    {335, kX, Label, 1, "* Die Steilheit S beträgt bei MOS-"},
    {345, kX, Label, 1, "  Anreicherungstypen bis 30mA/V !"},
    {355, kX, Label, 1, "  z.B. 25mA/V"},
};
constexpr ScreenText kSlopeRest[] = {
    {368, kX, Label, 1, "* Der Wechselstromwiderstand rDS "},
    {378, kX, Label, 1, "  ist ähnlich dem der bipolaren  "},
    {388, kX, Label, 1, "  Transistoren und zwar für      "},
    {398, kX, Label, 1, "    ID ≈ 1mA ..... 5mA           "},
    {408, kX, Label, 1, "  rDS ≈ 25kΩ ... 18kΩ            "},
    {420, kX, Label, 1, "* fgu NF:10Hz..300Hz"},
};

// This table and the three after it use the same rows, y 434 to 454, so only one may be drawn
// after the box is cleared.
constexpr ScreenText kReingSource[] = {
    {434, kX, Label, 1, "* reing=Rg≥10∙Ri"},
    {444, kX, Label, 1, "  der Signalquelle "},
    {454, kX, Label, 1, "  für Spannungsanpassung  "},
};
constexpr ScreenText kReing[] = {
    {434, kX, Label, 1, "* reing wählen"},
    {444, kX, Label, 1, "  nach Bedarf,"},
    {454, kX, Label, 1, "  z.B. 100kΩ...2000kΩ"},
};
constexpr ScreenText kRgGate[] = {
    {434, kX, Label, 1, "* Rg wählen: einige"},
    {444, kX, Label, 1, "  100kΩ bis ≈2000kΩ"},
    {454, kX, Label, 1, "  Rg legt d. Gate statisch auf 0V."},
};
constexpr ScreenText kRgDivider[] = {
    {434, kX, Label, 1, "* Rg wählen: einige"},
    {444, kX, Label, 1, "  100kΩ bis ≈2000kΩ"},
    {454, kX, Label, 1, "  R1 wird dann berechnet."},
};

void DrawSlopeBox(Program& p, std::span<const ScreenText> first) {
    FillRect(p.screen, kSlopeBox, p.colours.bgLightGrey);
    DrawTexts(p, first);
    DrawTexts(p, kSlopeRest);
}

// The resistor hint by Design: the last given value is reing, or Rg in the gate circuits.
constexpr std::span<const ScreenText> kResistorHints[] = {
    kReingSource, kReing, kReing, kRgGate, kRgDivider, kReing, kReing, kRgDivider,
};
static_assert(std::size(kResistorHints) == kDesignCount, "one row each");

void DrawResistorHint(Program& p) { DrawTexts(p, kResistorHints[static_cast<int>(p.learner.design())]); }

}  // namespace

std::vector<ScreenText> SelectionCriteriaTexts(const Circuit& circuit, bool nChannel) {
    std::vector<ScreenText> texts{kCriteriaTitle};
    texts.insert(texts.end(), std::begin(kCriteriaAlways), std::end(kCriteriaAlways));
    texts.push_back(kUgsRange[circuit.fet == Fet::Enhancement ? 1 : 0][nChannel ? 0 : 1]);
    texts.push_back(circuit.stage == Stage::Drain ? kPotentialSource : kPotentialDrain);
    texts.push_back(circuit.stage == Stage::Gate ? kHalfRest : kHalfSupply);
    return texts;
}

void DrawSelectionCriteria(Program& p) {
    FillRect(p.screen, entry::kHintPanel, p.colours.bgLightGrey);
    DrawTexts(p, SelectionCriteriaTexts(p.learner.circuit(), p.learner.channel != Channel::P));
}

namespace {

void DrawSlopeHints(Program& p) { DrawSlopeBox(p, kSlopeFirst); }

void DrawSlopeHintsEnhancement(Program& p) { DrawSlopeBox(p, kSlopeFirstEnhancement); }

}  // namespace

void DrawLowerHints(Program& p) {
    if (p.learner.circuit().fet == Fet::Enhancement) {
        DrawSlopeHintsEnhancement(p);
    } else {
        DrawSlopeHints(p);
    }
    DrawResistorHint(p);
}

void DrawHintPanel(Program& p) {
    // Must come first, since it clears the area the lower hints are drawn in.
    DrawSelectionCriteria(p);
    DrawLowerHints(p);
}

}  // namespace kanalsim

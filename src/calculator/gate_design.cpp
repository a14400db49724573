#include "calculator/gate_design.h"

#include <string>

#include "design/entry.h"
#include "design/picture_format.h"
#include "calculator/given_header.h"
#include "calculator/schematic_notes.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;

// ---------------------------------------------------------------- basic variant

constexpr ScreenText kBasicTexts[] = {
    {224, 6, Label, 1, "   ges.: Ra, Rs, Rg, Cg, Ck, reing, rausg, vu"},
    {241, 4, Label, 1, "Lösung:        UB-UDS-Ugs"},
    {249, 4, Label, 1, "          Ra =                  =                             ="},
    {257, 4, Label, 1, "                      ID"},
    {293, 4, Label, 1, "                      10"},
    {301, 4, Label, 1, "          Cg ≥                ≥                         ≥"},
    {309, 4, Label, 1, "                2∙π∙fgu∙Rg"},
    {325, 4, Label, 1, "          reing ≈ Rs ║ 1/S =                           ="},
    {340, 4, Label, 1, "                      1"},
    {348, 4, Label, 1, "          Ck =                   =                         ="},
    {356, 4, Label, 1, "                2∙π∙fgu∙reing"},
    {373, 4, Label, 1, "          rausg = Ra ║ rDS =                   ="},
    {390, 4, Label, 1, "          vu ≈ S∙ rausg =                        ="},
};

// Bars lie 3 pixels below the y of their formula line: Ra's line at y 249 has its bars at 252. The
// left bar of a pair belongs to the symbols, the right one to the numbers GateFill writes above
// and below it.
constexpr Bar kBasicBars[] = {
    {252, 83, 160}, {252, 180, 315}, {304, 84, 155}, {304, 171, 283}, {351, 84, 170}, {351, 185, 300},
};

// Why the input resistance comes out so small, under the basic variant's
// solution.
constexpr ScreenText kClosingNote[] = {
    {404, 55, Label, 1, "Der Eingangswiderstand einer Gate-Schaltung ist sehr klein."},
    {414, 55, Label, 1, "In der HF-Technik ist das erwünscht. Man kann die Schaltung"},
    {424, 55, Label, 1, "als Eingangsverstärker verwenden, angepasst an den jeweiligen"},
    {434, 55, Label, 1, "Wellenwiderstand von z.B. 50Ω oder 75Ω. In der NF-Technik"},
    {444, 55, Label, 1, "würden die meist im kΩ-Bereich liegenden Signalquellen nahe-"},
    {454, 55, Label, 1, "zu kurzschlussartig belastet. Das Signal bräche zusammen.   "},
};

// ---------------------------------------------------------------- divider variant and circuit 9

constexpr ScreenText kDividerTexts[] = {
    {220, 6, Label, 1, "   ges.: Ra, Rs, Ck, R1, Rg, Cg, reing, rausg, vu "},
    {235, 4, Label, 1, "Lösung:       UB-UDS-URs"},
    {243, 4, Label, 1, "          Ra =                =                      ="},
    {251, 4, Label, 1, "                     ID"},
    {267, 4, Label, 1, "                 URs"},
    {275, 4, Label, 1, "          Rs =       =         ="},
    {283, 4, Label, 1, "                  ID"},
    {297, 4, Label, 1, "          Nach Vorgabe im Programm haben Sie Rg gewählt. Man könnte "},
    {307, 4, Label, 1, "          auch R1 wählen und Rg berechnen. Hier wird nun R1 berechnet:"},
    {335, 4, Label, 1, "                       UR1 "},
    {343, 4, Label, 1, "          R1 = Rg ∙        =         ∙        = "},
    {351, 4, Label, 1, "                       UG0 "},
    {365, 4, Label, 1, "                      10"},
    {373, 4, Label, 1, "          Cg ≥                      ≥                                    ≥"},
    {381, 4, Label, 1, "                2∙π∙fgu∙(Rg║R1)"},
    {395, 4, Label, 1, "          reing = Rs ║ 1/S ="},
    {407, 4, Label, 1, "                       1"},
    {415, 4, Label, 1, "          Ck =                   =                         ="},
    {423, 4, Label, 1, "                2∙π∙fgu∙reing"},
    {437, 4, Label, 1, "          rausg = Ra ║ rDS =                  ="},
    {451, 4, Label, 1, "          vu = S ∙ rausg = "},
};

// Same offset of 3 from the formula line. The two bars at y 346 carry UR1/UG0, first as symbols,
// then as the values that GateDividerFill sets at x 212.
constexpr Bar kDividerBars[] = {
    {246, 83, 152}, {246, 170, 270}, {278, 84, 111}, {278, 126, 162}, {346, 112, 142},
    {346, 208, 241}, {376, 84, 180}, {376, 206, 368}, {418, 84, 170}, {418, 185, 300},
};

// UR1 of the junction FET and depletion type, whose gate lies at URs − Ugs,
// and of the enhancement type, at URs + Ugs.
constexpr ScreenText kDividerUR1{321, 4, Label, 1, "          UR1 = UB-UG0 = UB-(URs-UGS) ="};
// Shares y 321 with kDividerUR1, so a template may hold only one of the two.
constexpr ScreenText kEnhancementUR1{321, 4, Label, 1, "          UR1 = UB-UGS-URs ="};

// Where the divider fillings of circuits 3, 6 and of circuit 9 differ.
struct DividerPlaces {
    int UR1, Cg10, Cg, CgDenominator;  // x of the texts at y 321, 365, 373, 381
};
constexpr DividerPlaces kDividerPlaces{250, 260, 388, 208};
// The enhancement type's UR1 label is shorter, so its numbers start at x 175 instead of 250. A
// change to either label's length needs a new UR1 here.
constexpr DividerPlaces kEnhancementPlaces{175, 250, 385, 205};

// ---------------------------------------------------------------- schematic notes

void NoteBasicUB(Program& p) {
    DrawSchematicNote(p, {600, 112}, Volts(p.learner.record.UBText));
    DrawSchematicNote(p, {520, 70}, "0V");
    DrawSchematicNote(p, {520, 135}, "0V");
}

// The source potential, Ugs above the grounded gate.
void NoteBasicUgs(Program& p) { DrawSchematicNote(p, {490, 35}, Volts(SignedText(p.learner.record.Ugs, p.learner.Sign(), "#.#"))); }

void NoteBasicID(Program& p) { DrawCurrentNote(p, {{520, 20}, {544, 20}, {515, 31}, kTurnedCurrentArrow}); }

void NoteBasicUD0(Program& p) { DrawSchematicNote(p, {560, 35}, Volts(p.learner.record.UD0Text)); }

// UB and Ugs must stand before UDS, because its suggestion is (UB − Ugs)/2: 24 V and 4 V offer 10
// V. A note prints the text its own field has just stored, so it can't move to an earlier field.
// Entries without a function draw nothing.
constexpr FieldStep kBasicFields[] = {
    {GivenField::UB, NoteBasicUB}, {GivenField::Ugs, NoteBasicUgs}, {GivenField::ID, NoteBasicID},
    {GivenField::UDS, NoteBasicUD0}, {GivenField::S}, {GivenField::rDS}, {GivenField::fgu}, {GivenField::Rg},
};

// The advice on URs over the middle of the hint panel, after ID. The last
// line's two trailing blanks are left out: they draw nothing and would run
// past the screen's edge.
constexpr Rect kURsAdviceBox{428, 227, 638, 270};
// Row 0 is for the n channel, row 1 for the p channel. The figures satisfy UG0 = URs + UGS with
// signs: +6 − 4 = +2 and −6 + 4 = −2.
constexpr ScreenText kURsAdvice[2][3] = {
    {{228, 430, Label, 1, "* URs muß um UGS positiver sein"},
     {238, 430, Label, 1, "  als das Potential an Gate,z.B. bei"},
     {248, 430, Label, 1, "  UG0=+2V und UGS=-4V -> URs=+6V"}},
    {{228, 430, Label, 1, "* URs muß um UGS negativer sein"},
     {238, 430, Label, 1, "  als das Potential an Gate,z.B. bei"},
     {248, 430, Label, 1, "  UG0=-2V und UGS=+4V -> URs=-6V"}},
};

void NoteDividerID(Program& p) {
    DrawCurrentNote(p, {{520, 20}, {544, 20}, {517, 31}, kTurnedCurrentArrow});
    FillRect(p.screen, kURsAdviceBox, p.colours.bgLightGrey);
    DrawTexts(p, kURsAdvice[p.learner.channel == Channel::P ? 1 : 0]);
}

}  // namespace

void NoteGateDividerUB(Program& p) {
    DrawSchematicNote(p, {599, 112}, Volts(p.learner.record.UBText));
    DrawSchematicNote(p, {560, 135}, "0V");
}

void NoteGateDividerURs(Program& p) {
    const char sign = p.learner.Sign();
    DrawSchematicNote(p, {490, 34}, Volts(SignedText(p.learner.record.URs, sign, "#.#")));
    const float UG0 = DividerGatePotential(p.learner.record, p.learner.design() == Design::GateEnhancement);
    DrawSchematicNote(p, {533, 72}, Volts(FormatPicture(UG0, sign == '+' ? "+##.#" : " -##.#")));
}

void NoteGateDividerUD0(Program& p) { DrawSchematicNote(p, {563, 34}, Volts(p.learner.record.UD0Text)); }

namespace {

// URs comes after Ugs, for the gate potential in its note, and before UDS, whose suggestion is (UB
// − URs)/2: 24 V and 6 V offer 9 V.
constexpr FieldStep kDividerFields[] = {
    {GivenField::UB, NoteGateDividerUB}, {GivenField::Ugs},  {GivenField::ID, NoteDividerID},
    {GivenField::URs, NoteGateDividerURs}, {GivenField::UDS, NoteGateDividerUD0}, {GivenField::S},
    {GivenField::rDS}, {GivenField::fgu}, {GivenField::Rg},
};

}  // namespace

// kBasicTexts leaves y 267 to 283 free for the Rs fraction, which comes from the shared source
// resistor tables. GateFill writes its numbers on those rows.
SolutionTemplate GateTemplate() {
    return {{kBasicTexts, SourceResistorFraction()}, {kBasicBars, SourceResistorBars()}};
}
std::span<const ScreenText> GateClosingNote() { return kClosingNote; }

// UR1 must stay a reference to one of the namespace constants. The template keeps a span to it,
// and a local copy would be gone when the function returns.
SolutionTemplate GateDividerTemplate(bool enhancement) {
    const ScreenText& UR1 = enhancement ? kEnhancementUR1 : kDividerUR1;
    return {{kDividerTexts, {&UR1, 1}}, {kDividerBars}};
}

std::span<const FieldStep> GateFields() { return kBasicFields; }
std::span<const FieldStep> GateDividerFields() { return kDividerFields; }

// An entry is y, x and text, and its y repeats a template row, so moving a row there means moving
// it here. Record texts are bare numbers and get their unit appended; solution values printed
// through Joined() get none. With UB 24, UDS 10, Ugs 4 and ID 2, Ra's fraction reads "24V - 10V -
// 4V" over "2mA", that is 10 V / 2 mA = 5 kΩ.
std::vector<FilledText> GateFill(const Solution& s) {
    const SolutionTexts& t = s.texts;
    const DesignRecord& r = s.record;
    const std::string cutOff = "2∙π∙" + r.fguText + "Hz";
    const std::string ID = r.IDText + "mA";
    return {
        {241, 185, r.UBText + "V - " + t.UDS + "V - " + Volts(t.Ugs)},
        {249, 335, t.Ra.Joined()},
        {257, 225, ID},
        {267, 132, Volts(t.Ugs)},
        {275, 177, t.Rs.Joined()},
        {283, 122, ID},
        {293, 222, "10"},
        {301, 306, t.Cg.Joined()},
        {309, 177, cutOff + "∙" + t.Rg.Joined()},
        {325, 168, t.Rs.Joined() + " ║ (1/" + r.SText + "mA/V)"},
        {325, 310, t.reing.Joined()},
        {340, 232, "1"},
        {348, 316, t.Ck.Joined()},
        {356, 190, cutOff + " ∙ " + t.reing.Joined()},
        {373, 168, t.Ra.Joined() + " ║ " + r.rDSText + "kΩ"},
        {373, 275, t.rausg.Joined()},
        {390, 153, r.SText + "mA/V ∙ " + t.rausg.Joined()},
        {390, 280, t.vu},
    };
}

// The enhancement flag changes just the UR1 calculation and the four x positions taken from
// DividerPlaces; the remaining entries serve both types. It must equal the flag given to
// GateDividerTemplate.
std::vector<FilledText> GateDividerFill(const Solution& s, bool enhancement) {
    const SolutionTexts& t = s.texts;
    const DesignRecord& r = s.record;
    const DividerPlaces& at = enhancement ? kEnhancementPlaces : kDividerPlaces;
    // With UB 24, URs 6 and Ugs 4 the enhancement type reads "24V-4V-6V = 14V", the others
    // "24V-(6V-4V) = 22V".
    const std::string UR1 = enhancement ? t.UB + "V-" + t.Ugs + "V-" + t.URs + "V = " + Volts(t.UR1)
                                        : t.UB + "V-(" + t.URs + "V-" + t.Ugs + "V) = " + Volts(t.UR1);
    // Ends with the multiplication dot, unlike its namesake in GateFill, so a factor can follow
    // directly.
    const std::string cutOff = "2∙π∙" + r.fguText + "Hz∙";
    const std::string ID = r.IDText + "mA";
    // The entries need not be sorted by y, since each carries its own place.
    return {
        {235, 172, t.UB + "V-" + t.UDS + "V-" + Volts(t.URs)},
        {243, 285, t.Ra.Joined()},
        {251, 197, ID},
        {267, 130, Volts(t.URs)},
        {275, 173, t.Rs.Joined()},
        {283, 123, ID},
        {321, at.UR1, UR1},
        {343, 162, t.Rg.Joined()},
        {335, 212, Volts(t.UR1)},
        {343, 260, t.R1.Joined()},
        {351, 212, Volts(t.UG0)},
        {395, 170, t.Rs.Joined() + "║ 1/" + r.SText + "mA/V = " + t.reing.Joined()},
        {365, at.Cg10, "10"},
        {373, at.Cg, t.Cg.Joined()},
        {381, at.CgDenominator, cutOff + "(" + t.Rg.Joined() + "║" + t.R1.Joined() + ")"},
        {407, 232, "1"},
        {415, 320, t.Ck.Joined()},
        {423, 190, cutOff + t.reing.Joined()},
        {437, 170, t.Ra.Joined() + "║" + r.rDSText + "kΩ"},
        {437, 270, t.rausg.Joined()},
        {451, 160, r.SText + "mA/V ∙" + t.rausg.Joined() + " = " + t.vu},
    };
}

}  // namespace kanalsim

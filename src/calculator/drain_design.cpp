#include "calculator/drain_design.h"

#include <string>

#include "design/entry.h"
#include "calculator/given_header.h"
#include "calculator/schematic_notes.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;

// ---------------------------------------------------------------- basic variant

constexpr ScreenText kBasicTexts[] = {
    {224, 6, Label, 1, "   ges.: Ra, Rs, Cs, Rg, Ck, rausg "},
    {241, 4, Label, 1, "Lösung:        US0 - Ugs"},
    {249, 4, Label, 1, "          Ra =                =                   ="},
    {257, 4, Label, 1, "                    ID"},
    {293, 4, Label, 1, "                      10"},
    {301, 4, Label, 1, "          Cs ≥                ≥                        ≥"},
    {309, 4, Label, 1, "                2∙π∙fgu∙Rs"},
    {322, 4, Label, 1, "                      1"},
    {330, 4, Label, 1, "          Ck =                   =                         ="},
    {338, 4, Label, 1, "                2∙π∙fgu∙reing"},
    {360, 4, Label, 1, "          reing = Rg∙(1+S∙Ra) ,    daraus"},
    {375, 4, Label, 1, "                     reing"},
    {383, 4, Label, 1, "             Rg =              =                          ="},
    {391, 4, Label, 1, "                   (1 + S∙Ra)  "},
    {412, 4, Label, 1, "          rausg = Ra ║ 1/S =                           ="},
};

// Each bar is a row followed by its left and right end. It lies 3 pixels below the top of the text
// row that carries the equals sign: the row at 249 has its bar at 252, the row at 301 at 304.
// Moving a text row therefore means moving its bar and its numbers in DrainFill too.
constexpr Bar kBasicBars[] = {
    {252, 83, 152}, {252, 167, 252}, {304, 84, 155}, {304, 171, 283},
    {333, 84, 170}, {333, 185, 300}, {386, 100, 157}, {386, 175, 298},
};

// ---------------------------------------------------------------- divider variant

constexpr ScreenText kDividerTexts[] = {
    {221, 6, Label, 1, "   ges.: Ra, Rg, R1, Ck, rausg "},
    {235, 4, Label, 1, "Lösung:        US0"},
    {243, 4, Label, 1, "          Ra =       =           ="},
    {251, 4, Label, 1, "                  ID"},
    {275, 4, Label, 1, "          UR1 = UB - UG0 =                 ="},
    {287, 4, Label, 1, "          Rg/R1 werden aus 2 Gleichungen mit 2 Unbekannten berechnet:"},
    {297, 4, Label, 1, "          (1)                                    (2)"},
    {299, 4, Label, 1, "              R1      UR1                            reing = Rg ║ R1 , daraus"},
    {307, 4, Label, 1, "                   =        =          = ...."},
    {315, 4, Label, 1, "              Rg     UG0                  "},
    {328, 4, Label, 1, "              R1 = Rg ∙ ....  "},
    {312, 280, Label, 1, "       R1 ∙ reing  "},
    {320, 280, Label, 1, "Rg =               "},
    {328, 280, Label, 1, "       R1 - reing  "},
    {341, 4, Label, 1, "          (1) in (2) einsetzen:"},
    {354, 4, Label, 1, "                     Rg∙ ....  ∙ reing "},
    {362, 4, Label, 1, "              Rg =                       -> nun Gleichung auflösen nach Rg:"},
    {370, 4, Label, 1, "                     Rg∙ ....  - reing "},
    {383, 4, Label, 1, "                     .... ∙ reing + reing "},
    {391, 4, Label, 1, "              Rg =                         =                           ="},
    {399, 4, Label, 1, "                              ....       "},
    {411, 4, Label, 1, "          einsetzen in (1):   R1 = Rg ∙ ....  =                  ="},
    {424, 4, Label, 1, "                      1"},
    {432, 4, Label, 1, "          Ck =                   =                         ="},
    {440, 4, Label, 1, "                2∙π∙fgu∙reing"},
    {453, 4, Label, 1, "          rausg = Ra ║ 1/S =                           ="},
};

// UG0 of the junction FET and depletion type, and of the enhancement type.
constexpr ScreenText kDividerGatePotential{263, 4, Label, 1, "          UG0 = US0 - Ugs =                 ="};
// Same row and column as the gate potential above, differing only in the sign before Ugs, so
// exactly one of the two may be drawn. With US0 = 10 V and Ugs = 2 V the junction form gives 8 V,
// the enhancement form 12 V.
constexpr ScreenText kEnhancementGatePotential{263, 4, Label, 1, "          UG0 = US0 + Ugs =                 ="};

// The 3-pixel offset of the basic bars holds here as well. The bar at 323 belongs to equation (2),
// which stands at x = 280 beside equation (1); that is why the text table goes back from row 328
// to row 312.
constexpr Bar kDividerBars[] = {
    {246, 83, 110}, {246, 125, 170}, {310, 68, 91},   {310, 110, 138}, {310, 158, 195}, {323, 311, 379},
    {365, 102, 205}, {394, 102, 218}, {394, 232, 363}, {435, 84, 170},  {435, 185, 300},
};

// ---------------------------------------------------------------- schematic notes

constexpr Point kUB{600, 32};
// Written together with UB, so both supply rails are labelled by the first completed field.
constexpr Point kZeroVolt{514, 135};
// Used for both forms, unlike the potentials below, whose places depend on the form.
constexpr CurrentNote kCurrent{{570, 35}, {564, 43}, {565, 33}, kUprightCurrentArrow};

// US0 at the source, UG0 at the gate; the basic schematic shows UG0 twice,
// at the gate and at the tap of the source resistance.
struct PotentialNotes {
    Point US0;
    Point UG0[2];
};
constexpr PotentialNotes kBasicNotes{{565, 57}, {{565, 107}, {490, 44}}};
// The divider form has a single place for UG0, entered twice to fill the array; the loop in
// NotePotentials then writes the same text twice on one spot.
constexpr PotentialNotes kDividerNotes{{561, 92}, {{494, 77}, {494, 77}}};

void NoteUB(Program& p) {
    DrawSchematicNote(p, kUB, Volts(p.learner.record.UBText));
    DrawSchematicNote(p, kZeroVolt, "0V");
}

void NoteID(Program& p) { DrawCurrentNote(p, kCurrent); }

void NotePotentials(Program& p) {
    const PotentialNotes& at = p.learner.design() == Design::Drain ? kBasicNotes : kDividerNotes;
    DrawSchematicNote(p, at.US0, Volts(p.learner.record.US0Text));
    const std::string UG0 = Volts(SignedText(p.learner.record.UG0, p.learner.Sign(), "##.#"));
    for (const Point place : at.UG0) DrawSchematicNote(p, place, UG0);
}

// The order is binding: US0 is offered as half the supply, so UB has to be in the record first.
// Fields without a function add nothing to the schematic, and RunFieldEntry skips the call for
// them.
constexpr FieldStep kFields[] = {
    {GivenField::UB, NoteUB}, {GivenField::Ugs},  {GivenField::ID, NoteID}, {GivenField::US0, NotePotentials},
    {GivenField::S},          {GivenField::rDS},  {GivenField::fgu},        {GivenField::reing},
};

}  // namespace

// The basic texts leave the rows between 257 and 293 free; the shared source resistor fraction
// goes there, and DrainFill puts its numbers at rows 267 to 283.
SolutionTemplate DrainTemplate() {
    return {{kBasicTexts, SourceResistorFraction()}, {kBasicBars, SourceResistorBars()}};
}

// The one-element span points at a namespace-scope constant, which lives as long as the program,
// so the template may be returned and kept.
SolutionTemplate DrainDividerTemplate(bool enhancement) {
    const ScreenText& gatePotential = enhancement ? kEnhancementGatePotential : kDividerGatePotential;
    return {{kDividerTexts, {&gatePotential, 1}}, {kDividerBars}};
}

std::span<const FieldStep> DrainFields() { return kFields; }

// Numbers for the basic form. Rg sits in the feedback of the follower, so the input resistance is
// Rg∙(1+S∙Ra): with S = 4 mA/V and Ra = 2 kΩ the factor is 9, and a wanted 900 kΩ needs only Rg =
// 100 kΩ.
std::vector<FilledText> DrainFill(const Solution& s) {
    const SolutionTexts& t = s.texts;
    const DesignRecord& r = s.record;
    // Shared start of two denominators, completed by Rs for Cs and by reing for Ck. Cs has the
    // numerator 10, so its reactance at fgu is at most a tenth of Rs.
    const std::string cutOff = "2∙π∙" + r.fguText + "Hz∙";
    const std::string ID = r.IDText + "mA";
    return {
        {241, 177, t.US0 + "V - " + t.Ugs + "V"},
        {249, 275, t.Ra.Joined()},
        {257, 185, ID},
        {267, 132, Volts(t.Ugs)},
        {275, 177, t.Rs.Joined()},
        {283, 122, ID},
        {293, 222, "10"},
        {301, 296, t.Cs.Joined()},
        {309, 177, cutOff + t.Rs.Joined()},
        {322, 232, "1"},
        {330, 320, t.Ck.Joined()},
        {338, 190, cutOff + r.reingText + "kΩ"},
        {375, 205, r.reingText + "kΩ"},
        {383, 315, t.Rg.Joined()},
        {391, 176, "(1+" + r.SText + "mA/V∙" + t.Ra.Joined() + ")"},
        {412, 168, t.Ra.Joined() + " ║ (1/" + r.SText + "mA/V)"},
        {412, 315, t.rausg.Joined()},
    };
}

// Numbers for the divider form. Putting R1 = Rg∙x into reing = Rg ║ R1 gives Rg = (x∙reing +
// reing)/x. With UR1 = 12 V and UG0 = 8 V, x is 1.5; for reing = 300 kΩ this yields Rg = 500 kΩ
// and R1 = 750 kΩ, which in parallel are 300 kΩ again.
std::vector<FilledText> DrainDividerFill(const Solution& s, bool enhancement) {
    const SolutionTexts& t = s.texts;
    const DesignRecord& r = s.record;
    // The ratio R1/Rg replaces the dots of the template, so those entries carry a rectangle over
    // the dots; the entries that land on blank space have none.
    const std::string& x = t.RatioR1Rg;
    const std::string reing = r.reingText + "kΩ";
    return {
        {235, 132, Volts(t.US0)},
        {243, 185, t.Ra.Joined()},
        {251, 127, r.IDText + "mA"},
        {263, 170, t.US0 + (enhancement ? "V + " : "V - ") + Volts(t.Ugs)},
        {263, 260, Volts(t.UG0)},
        {275, 158, t.UB + "V - " + Volts(t.UG0)},
        {275, 250, Volts(t.UR1)},
        {299, 162, Volts(t.UR1)},
        {315, 162, Volts(t.UG0)},
        {307, 215, x, Rect{214, 310, 240, 314}},
        {328, 135, x, Rect{134, 331, 160, 335}},
        {354, 133, x, Rect{132, 357, 158, 361}},
        {370, 133, x, Rect{132, 373, 158, 377}},
        {383, 106, x, Rect{105, 386, 130, 390}},
        {399, 150, x, Rect{149, 402, 175, 406}},
        {383, 235, x + "∙" + reing + " + " + reing},
        {399, 290, x},
        {391, 378, t.Rg.Joined()},
        {411, 220, x, Rect{219, 414, 245, 418}},
        {411, 260, t.Rg.Joined() + " ∙ " + x},
        {411, 360, t.R1.Joined()},
        {424, 232, "1"},
        {432, 320, t.Ck.Joined()},
        {440, 190, "2∙π∙" + r.fguText + "Hz∙" + reing},
        {453, 168, t.Ra.Joined() + " ║ (1/" + r.SText + "mA/V)"},
        {453, 315, t.rausg.Joined()},
    };
}

}  // namespace kanalsim

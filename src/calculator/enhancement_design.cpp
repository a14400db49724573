#include "calculator/enhancement_design.h"

#include <string>

#include "design/entry.h"
#include "calculator/gate_design.h"
#include "calculator/given_header.h"
#include "calculator/schematic_notes.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;

// ---------------------------------------------------------------- circuit 7

constexpr ScreenText kSourceTexts[] = {
    {220, 6, Label, 1, "   ges.: Ra, R1, Rg, Ck, rausg, vu "},
    {235, 4, Label, 1, "Lösung:        UB - UD0"},
    {243, 4, Label, 1, "          Ra =             =                  ="},
    {251, 4, Label, 1, "                    ID"},
    {263, 4, Label, 1, "          UR1 = UB - UGS =                ="},
    {275, 4, Label, 1, "          Rg/R1 werden aus 2 Gleichungen mit 2 Unbekannten berechnet:"},
    {285, 4, Label, 1, "          (1)                                    (2)"},
    {287, 4, Label, 1, "              R1      UR1                            reing = Rg ║ R1 , daraus"},
    {295, 4, Label, 1, "                   =        =          = ...."},
    {303, 4, Label, 1, "              Rg     UGS                  "},
    {316, 4, Label, 1, "              R1 = Rg ∙ ....  "},
    {300, 280, Label, 1, "       R1 ∙ reing  "},
    {308, 280, Label, 1, "Rg =               "},
    {316, 280, Label, 1, "       R1 - reing  "},
    {329, 4, Label, 1, "          (1) in (2) einsetzen:"},
    {342, 4, Label, 1, "                     Rg∙ ....   ∙ reing "},
    {350, 4, Label, 1, "              Rg =                       -> nun Gleichung auflösen nach Rg:"},
    {358, 4, Label, 1, "                    Rg∙ ....   - reing "},
    {371, 4, Label, 1, "                     .... ∙ reing + reing "},
    {379, 4, Label, 1, "              Rg =                         =                           ="},
    {387, 4, Label, 1, "                              ....       "},
    {399, 4, Label, 1, "          einsetzen in (1):   R1 = Rg ∙ ....  =                  ="},
    {412, 4, Label, 1, "                      1"},
    {420, 4, Label, 1, "          Ck =                   =                         ="},
    {428, 4, Label, 1, "                2∙π∙fgu∙reing"},
    {441, 4, Label, 1, "          rausg = Ra ║ rDS =                  ="},
    {453, 4, Label, 1, "          vu = S ∙ rausg = "},
};

// As row, left end and right end, each bar 3 pixels below the top of its equals-sign row (243
// gives 246, 420 gives 423). A shifted row needs its bar and its entries in SourceEnhancementFill
// shifted alike.
constexpr Bar kSourceBars[] = {
    {246, 85, 140},  {246, 155, 237}, {298, 68, 91},   {298, 110, 138}, {298, 158, 195}, {311, 311, 379},
    {353, 102, 205}, {382, 102, 218}, {382, 232, 363}, {423, 84, 170},  {423, 185, 300},
};

void NoteSourceUB(Program& p) { DrawSchematicNote(p, {600, 32}, Volts(p.learner.record.UBText)); }

void NoteSourceUgs(Program& p) {
    DrawSchematicNote(p, {500, 84}, Volts(SignedText(p.learner.record.Ugs, GateSourceSign(PolarityOf(p.learner.channel), Fet::Enhancement), "#.#")));
    DrawSchematicNote(p, {563, 135}, "0V");
}

void NoteSourceID(Program& p) { DrawCurrentNote(p, {{570, 72}, {564, 80}, {565, 72}, kUprightCurrentArrow}); }

void NoteSourceUD0(Program& p) { DrawSchematicNote(p, {563, 57}, Volts(p.learner.record.UD0Text)); }

// UB stands ahead of UD0 because UD0 is offered as half the supply. The last field is the wanted
// input resistance, from which both divider resistors follow.
constexpr FieldStep kSourceFields[] = {
    {GivenField::UB, NoteSourceUB}, {GivenField::Ugs, NoteSourceUgs}, {GivenField::ID, NoteSourceID},
    {GivenField::UD0, NoteSourceUD0}, {GivenField::S}, {GivenField::rDS}, {GivenField::fgu}, {GivenField::reing},
};

// ---------------------------------------------------------------- circuit 9

// The advice on URs, on cyan over the middle of the hint panel, after ID.
constexpr Rect kURsHintBox{428, 227, 638, 270};
// The two ranges agree with the fraction: UB = 12 V gives 1.2 V to 1.5 V, UB = 24 V gives 2.4 V to
// 3 V.
constexpr ScreenText kURsHint[] = {
    {228, 430, Label, 1, "* Wählen Sie URs ≈ (1/8...1/10)∙UB"},
    {238, 430, Label, 1, "  z.B. bei UB < 20V   1V ... 2V  "},
    {248, 430, Label, 1, "            UB > 20V   2V ... 3V  "},
};

// Tied to ID because URs is the next field asked, so the advice is on the screen while the learner
// chooses URs. The cyan box has to be filled before the texts, or it would cover them.
void NoteGateID(Program& p) {
    DrawCurrentNote(p, {{520, 20}, {544, 20}, {517, 31}, kTurnedCurrentArrow});
    FillRect(p.screen, kURsHintBox, p.colours.bgCyan);
    DrawTexts(p, kURsHint);
}

// UB and URs both precede UDS, whose suggestion is half of what URs leaves of the supply: 20 V and
// 2 V offer 9 V. Rg is typed here instead of reing, and R1 is calculated.
constexpr FieldStep kGateFields[] = {
    {GivenField::UB, NoteGateDividerUB}, {GivenField::Ugs}, {GivenField::ID, NoteGateID},
    {GivenField::URs, NoteGateDividerURs}, {GivenField::UDS, NoteGateDividerUD0}, {GivenField::S},
    {GivenField::rDS}, {GivenField::fgu}, {GivenField::Rg},
};

}  // namespace

std::span<const FieldStep> SourceEnhancementFields() { return kSourceFields; }
std::span<const FieldStep> GateEnhancementFields() { return kGateFields; }

SolutionTemplate SourceEnhancementTemplate() { return {{kSourceTexts}, {kSourceBars}}; }

// The divider is solved from the ratio x = UR1/UGS and the wanted reing. UB = 12 V and UGS = 4 V
// leave UR1 = 8 V, so x = 2; with reing = 100 kΩ, Rg = (2∙100 + 100)/2 = 150 kΩ and R1 = 300 kΩ.
// For the gain, mA/V times kΩ cancels to a plain number: 4 mA/V and 2 kΩ give 8.
std::vector<FilledText> SourceEnhancementFill(const Solution& s) {
    const SolutionTexts& t = s.texts;
    const DesignRecord& r = s.record;
    const std::string& x = t.RatioR1Rg;
    const std::string reing = r.reingText + "kΩ";
    // Entries with a rectangle replace the dots of the template by the ratio. Row 358 of the
    // template starts one blank earlier than row 342, hence the smaller x of its number and
    // rectangle.
    return {
        {235, 159, t.UB + "V - " + Volts(t.UD0)},
        {243, 252, t.Ra.Joined()},
        {251, 177, r.IDText + "mA"},
        {263, 158, t.UB + "V - " + Volts(t.Ugs)},
        {263, 245, Volts(t.UR1)},
        {287, 162, Volts(t.UR1)},
        {303, 162, Volts(t.Ugs)},
        {295, 215, x, Rect{214, 298, 240, 302}},
        {316, 135, x, Rect{134, 319, 160, 323}},
        {342, 133, x, Rect{132, 345, 158, 349}},
        {358, 128, x, Rect{126, 361, 158, 365}},
        {371, 100, x, Rect{105, 374, 130, 378}},
        {387, 150, x, Rect{149, 390, 175, 394}},
        {371, 232, x + "∙" + reing + " + " + reing},
        {387, 290, x},
        {379, 378, t.Rg.Joined()},
        {399, 220, x, Rect{219, 402, 245, 406}},
        {399, 260, t.Rg.Joined() + " ∙ " + x},
        {399, 360, t.R1.Joined()},
        {412, 232, "1"},
        {420, 320, t.Ck.Joined()},
        {428, 190, "2∙π∙" + r.fguText + "Hz∙" + reing},
        {441, 170, t.Ra.Joined() + "║" + r.rDSText + "kΩ"},
        {441, 270, t.rausg.Joined()},
        {453, 160, r.SText + "mA/V ∙ " + t.rausg.Joined() + "  =  " + t.vu},
    };
}

}  // namespace kanalsim

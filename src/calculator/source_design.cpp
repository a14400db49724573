#include "calculator/source_design.h"

#include "design/entry.h"
#include "design/picture_format.h"
#include "calculator/schematic_notes.h"
#include "calculator/solution_template.h"
#include "calculator/value_entry.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;

constexpr ScreenText kTemplateAboveRs[] = {
    {224, 6, Label, 1, "   ges.: Ra, Rs, Cs, Rg, Ck, vu "},
    {241, 4, Label, 1, "Lösung:        UB - UD0"},
    {249, 4, Label, 1, "          Ra =             =                  ="},
    {257, 4, Label, 1, "                    ID"},
};
// Rs = Ugs/ID lies between, as the drain and gate circuits write it.
constexpr ScreenText kTemplateBelowRs[] = {
    {293, 4, Label, 1, "                      10"},
    {301, 4, Label, 1, "          Cs ≥                ≥                        ≥"},
    {309, 4, Label, 1, "                2∙π∙fgu∙Rs"},
    {322, 4, Label, 1, "          Rg ist nach dem vorgegebenen reing zu wählen:  Rg ="},
    {335, 4, Label, 1, "                      1"},
    {343, 4, Label, 1, "          Ck =                =                        ="},
    {351, 4, Label, 1, "                2∙π∙fgu∙Rg"},
    {367, 4, Label, 1, "          rausg = Ra ║ rDS =                 ="},
    {383, 4, Label, 1, "                u2   i2∙rausg "},
    {391, 4, Label, 1, "          vu =    =            = S∙rausg =                    ="},
    {399, 4, Label, 1, "                u1      u1   "},
};

// A bar is y, then x from and to: {252, 85, 140} lies between the numerator "UB - UD0" at y 241
// and the denominator "ID" at y 257.
constexpr Bar kBarsAboveRs[] = {{252, 85, 140}, {252, 155, 237}};
constexpr Bar kBarsBelowRs[] = {{304, 84, 155}, {304, 171, 283}, {346, 84, 155},
                                {346, 170, 283}, {394, 81, 97},  {394, 110, 164}};

// The schematic's annotations.
constexpr ScreenText kZeroVolts[] = {{84, 514, Label, 1, "0V", kBlue}, {135, 514, Label, 1, "0V", kBlue}};
// Kept as separate y and x because a schematic note takes a Point as (x, y), while the ScreenText
// rows in AddSourceDesignTexts start with y.
constexpr int kUBY = 32, kUBX = 600;
constexpr int kSourceY = 97, kSourceX = 560;
constexpr CurrentNote kCurrent{{570, 72}, {564, 80}, {565, 72}, kUprightCurrentArrow};
constexpr int kDrainY = 57, kDrainX = 563;

void AnnotateUB(Program& p) { DrawSchematicNote(p, {kUBX, kUBY}, p.learner.record.UBText + "V"); }

void AnnotateUgs(Program& p) {
    // The source lies Ugs above ground, signed like the channel.
    DrawSchematicNote(p, {kSourceX, kSourceY}, SignedText(p.learner.record.Ugs, p.learner.Sign(), "#.#") + "V");
    DrawTexts(p, kZeroVolts);
}

void AnnotateID(Program& p) { DrawCurrentNote(p, kCurrent); }

void AnnotateUD0(Program& p) { DrawSchematicNote(p, {kDrainX, kDrainY}, p.learner.record.UD0Text + "V"); }

// Each hook reads its value from the record, so it may run only after that value is stored. Steps
// without a hook, such as S, leave no note in the schematic.
constexpr FieldStep kFields[] = {
    {GivenField::UB, AnnotateUB},   {GivenField::Ugs, AnnotateUgs}, {GivenField::ID, AnnotateID},
    {GivenField::UD0, AnnotateUD0}, {GivenField::S},                {GivenField::rDS},
    {GivenField::fgu},              {GivenField::reing},
};

}  // namespace

// The pieces are spans over tables with static lifetime, so the layout stays valid after the
// return. The shared Rs lines, y 267 to 283, fit between the rows ending at y 257 and those
// starting at y 293.
SolutionTemplate SourceTemplate() {
    return {{kTemplateAboveRs, SourceResistorFraction(), kTemplateBelowRs},
            {kBarsAboveRs, SourceResistorBars(), kBarsBelowRs}};
}

std::span<const FieldStep> SourceFields() { return kFields; }

// A value that occurs in several formulas, such as Ra at y 249 and 367, is read from the same
// field each time, so the lines of the solution agree with one another.
std::vector<FilledText> SourceSolutionTexts(const Solution& solution) {
    const SolutionTexts& t = solution.texts;
    const DesignRecord& r = solution.record;
    // Common start of the denominators for Cs and Ck: with fguText "20" it reads "2∙π∙20Hz∙", and
    // the rows at y 309 and 351 append Rs and Rg.
    const std::string cutOff = "2∙π∙" + r.fguText + "Hz∙";
    return {
        {241, 157, t.UB + "V - " + t.UD0 + "V"},
        {249, 250, t.Ra.Joined()},
        {257, 175, r.IDText + "mA"},
        {267, 125, t.Ugs + "V"},
        {275, 177, t.Rs.Joined()},
        {283, 122, r.IDText + "mA"},
        {293, 222, "10"},
        {301, 296, t.Cs.Joined()},
        {309, 177, cutOff + t.Rs.Joined()},
        {322, 372, t.Rg.Joined()},
        {335, 222, "1"},
        {343, 296, t.Ck.Joined()},
        {351, 175, cutOff + t.Rg.Joined()},
        {367, 170, t.Ra.Joined() + "║" + r.rDSText + "kΩ"},
        {367, 263, t.rausg.Joined()},
        {391, 240, r.SText + "mA/V∙" + t.rausg.Joined()},
        {391, 350, t.vu},
    };
}

}  // namespace kanalsim

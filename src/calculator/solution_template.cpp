/*
 * Joins the pieces of a worked-solution layout into flat lists and draws them, texts first and
 * then fraction bars. ShowSolution later writes the numbers into the blanks of that layout, so it
 * relies on the template still being on the screen.
 */
#include "calculator/solution_template.h"

namespace kanalsim {

namespace {

using enum FontId;

constexpr ScreenText kSourceResistor[] = {
    {267, 4, Label, 1, "                 Ugs"},
    {275, 4, Label, 1, "          Rs =       =         ="},
    {283, 4, Label, 1, "                  ID"},
};
constexpr Bar kSourceResistorBars[] = {{278, 84, 111}, {278, 126, 162}};

}  // namespace

std::vector<ScreenText> SolutionTemplate::Texts() const {
    std::vector<ScreenText> all;
    for (std::span<const ScreenText> part : texts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<Bar> SolutionTemplate::Bars() const {
    std::vector<Bar> all;
    for (std::span<const Bar> part : bars) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void DrawSolutionTemplate(Program& p, const SolutionTemplate& layout) {
    DrawTexts(p, layout.Texts());
    DrawBars(p, layout.Bars());
}

std::span<const ScreenText> SourceResistorFraction() { return kSourceResistor; }
std::span<const Bar> SourceResistorBars() { return kSourceResistorBars; }

void ShowSolution(Program& p, const Solution& solution, std::span<const FilledText> fill) {
    // Clearing comes before TakeSolution, which may write its message into the same key line; in
    // the other order the message would be wiped.
    ClearResultKeyLine(p);
    DrawFilledTexts(p, fill);
    TakeSolution(p, solution);
}

}  // namespace kanalsim

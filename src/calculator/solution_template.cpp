#include "calculator/solution_template.h"

namespace kanalsim {

std::vector<ScreenText> SolutionTemplate::Texts() const {
    std::vector<ScreenText> all(texts.begin(), texts.end());
    if (!ownLine.utf8.empty()) all.push_back(ownLine);
    return all;
}

void DrawSolutionTemplate(Program& p, const SolutionTemplate& layout) {
    for (const ScreenText& text : layout.Texts()) DrawText(p, text);
    DrawBars(p, layout.bars);
}

void ShowSolution(Program& p, const Solution& solution, std::span<const FilledText> fill) {
    ClearResultKeyLine(p);
    DrawFilledTexts(p, fill);
    TakeSolution(p, solution);
}

}  // namespace kanalsim

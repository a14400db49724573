#include "calculator/worked_solution.h"

#include "calculator/entry_frame.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

constexpr ScreenText kNoSolution{frame::kLegendY, 5, FontId::Menu, 1, "Diese Werte ergeben keine sinnvolle Lösung !",
                                 &ColourScheme::fgRed};

}  // namespace

void DrawBars(Program& p, std::span<const Bar> bars) {
    for (const Bar& bar : bars)
        p.screen.Line({bar.x1, bar.y}, {bar.x2, bar.y}, p.colours.fgWhite);
}

void DrawFilledTexts(Program& p, std::span<const FilledText> texts) {
    for (const FilledText& t : texts) {
        // Only a box with some width is cleared, and before the text is drawn, since it may cover
        // the text's own place.
        if (t.erase.Width() > 0) FillRect(p.screen, t.erase, p.colours.bgLightGrey);
        DrawText(p, t.Row());
    }
}

void ClearResultKeyLine(Program& p) { FillRect(p.screen, entry::kResultKeyLine, p.colours.bgLightGrey); }

void TakeSolution(Program& p, const Solution& solution) {
    p.learner.record = solution.record;
    p.learner.designMeaningful = solution.Meaningful();
    if (!p.learner.designMeaningful) DrawText(p, kNoSolution);
}

const ScreenText& NoSolutionMessage() { return kNoSolution; }

}  // namespace kanalsim

#pragma once
// A worked-solution template as the drain, gate and enhancement circuits
// draw it before any value is asked for: the static texts with blanks for
// the numbers and the fraction bars under their numerators.

#include <span>
#include <vector>

#include "calculator/worked_solution.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

struct SolutionTemplate {
    std::span<const ScreenText> texts;
    std::span<const Bar> bars;
    // The one line a circuit words its own way (circuit 8's UG0, circuit
    // 9's UR1); none when its text is empty.
    ScreenText ownLine{};

    std::vector<ScreenText> Texts() const;
};

void DrawSolutionTemplate(Program& program, const SolutionTemplate& layout);

// The result stage: the key line cleared, the numbers drawn into the
// template, the record taken over (and the message when some result has
// no meaningful value).
void ShowSolution(Program& program, const Solution& solution, std::span<const FilledText> fill);

}  // namespace kanalsim

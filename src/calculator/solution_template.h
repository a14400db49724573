#pragma once
// A worked-solution template as the drain, gate and enhancement circuits
// draw it before any value is asked for: the static texts with blanks for
// the numbers and the fraction bars under their numerators, in pieces
// that templates share; and the result stage that fills it.

#include <span>
#include <vector>

#include "design/solve.h"
#include "calculator/worked_solution.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

struct SolutionTemplate {
    std::vector<std::span<const ScreenText>> texts;
    std::vector<std::span<const Bar>> bars;

    std::vector<ScreenText> Texts() const;
    std::vector<Bar> Bars() const;
};

void DrawSolutionTemplate(Program& program, const SolutionTemplate& layout);

// Rs = Ugs / ID, lines y 267 to 283 with its two bars, where the basic
// drain and gate circuits write it (the source circuits too).
std::span<const ScreenText> SourceResistorFraction();
std::span<const Bar> SourceResistorBars();

// The result stage: the key line cleared, the numbers drawn into the
// template, the record taken over (and the message when some result has
// no meaningful value).
void ShowSolution(Program& program, const Solution& solution, std::span<const FilledText> fill);

}  // namespace kanalsim

#pragma once
// The source circuit of the junction FET (circuit 1) and the depletion
// type (circuit 4): its entry with template and schematic annotations, and
// its result, which fills the worked solution.

#include <span>
#include <vector>

#include "design/solve.h"
#include "calculator/field_entry.h"
#include "calculator/solution_template.h"

namespace kanalsim {

struct Program;

// The fields of circuits 1 and 4, each with what it writes into the
// schematic.
std::span<const FieldStep> SourceFields();

// The template (texts and bars) and the values a solution fills in.
SolutionTemplate SourceTemplate();
std::vector<FilledText> SourceSolutionTexts(const Solution& solution);


}  // namespace kanalsim

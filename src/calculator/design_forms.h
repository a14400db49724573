#pragma once
// The calculator's row for each design: the worked solution's template,
// the fields in order and what its result fills in. The header
// follows from the design (given_header.h).

#include <span>
#include <vector>

#include "calculator/field_entry.h"
#include "calculator/solution_template.h"
#include "design/circuit.h"

namespace kanalsim {

struct Program;

struct DesignForm {
    SolutionTemplate (*solutionTemplate)();
    std::span<const FieldStep> (*fields)();
    // What the design's result writes into the template.
    std::vector<FilledText> (*fill)(const Solution& solution);
    std::span<const ScreenText> closingNote;  // drawn under the filled solution
};

const DesignForm& DesignFormOf(Design design);

// Header, template and fields of the program's design.
EntryOutcome EnterDesign(Program& program);
// The result operation of the program's design on program.learner.record: fills
// the template and keeps the results in the record.
void SolveDesign(Program& program);

}  // namespace kanalsim

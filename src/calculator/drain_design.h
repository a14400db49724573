#pragma once
// The drain circuits (source followers): circuits 2 and 5 in the basic
// variant, biased from a tap of the source resistance with Rg bootstrapped,
// and in the divider variant, the gate held by R1/Rg from the supply;
// circuit 8 (enhancement type) always in the divider form. One header and
// one entry for all, a template and a result for each form.

#include <span>
#include <vector>

#include "design/solve.h"
#include "calculator/field_entry.h"
#include "calculator/solution_template.h"

namespace kanalsim {

struct Program;

// UB, Ugs, ID, US0 (suggestion UB/2), S, rDS, fgu, reing, each written
// into the schematic as it comes: every drain design's fields.
std::span<const FieldStep> DrainFields();

// The tables the screens draw from, for the checks of their layout.
SolutionTemplate DrainTemplate();
SolutionTemplate DrainDividerTemplate(bool enhancement);
std::vector<FilledText> DrainFill(const Solution& solution);
std::vector<FilledText> DrainDividerFill(const Solution& solution, bool enhancement);

}  // namespace kanalsim

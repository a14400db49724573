#pragma once
// The enhancement type's source circuit (7) and gate circuit (9). Its gate
// is biased like its drain, so a divider R1/Rg from the supply holds the
// gate: circuit 7 has no source resistor and finds R1 and Rg from the
// ratio and the wanted input resistance; circuit 9 keeps Rs, takes Rg and
// computes R1 as the gate divider of circuits 3 and 6 does.

#include <span>
#include <vector>

#include "design/solve.h"
#include "calculator/field_entry.h"
#include "calculator/solution_template.h"

namespace kanalsim {

struct Program;

// The fields UB, Ugs, ID, UD0 (suggestion UB/2), S, rDS, fgu, reing of
// circuit 7; UB, Ugs, ID, URs, UDS (suggestion (UB − URs)/2), S, rDS, fgu,
// Rg of circuit 9.
std::span<const FieldStep> SourceEnhancementFields();
std::span<const FieldStep> GateEnhancementFields();

// The tables the screens draw from, for the checks of their layout.
SolutionTemplate SourceEnhancementTemplate();
std::vector<FilledText> SourceEnhancementFill(const Solution& solution);

}  // namespace kanalsim

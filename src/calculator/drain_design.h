#pragma once
// The drain circuits (source followers): circuits 2 and 5 in the basic
// variant, biased from a tap of the source resistance with Rg bootstrapped,
// and in the divider variant, the gate held by R1/Rg from the supply;
// circuit 8 (enhancement type) always in the divider form. One header and
// one entry for all, a template and a result for each form.

#include <vector>

#include "calculator/design/solve.h"
#include "calculator/field_entry.h"
#include "calculator/solution_template.h"

namespace kanalsim {

struct Program;

// Circuit 8, and circuits 2 and 5 in the divider variant.
bool DrainUsesDivider(const Program& program);

void DrawDrainTemplate(Program& program);
void DrawDrainDividerTemplate(Program& program);
// UB, Ugs, ID, US0 (suggestion UB/2), S, rDS, fgu, reing, each written
// into the schematic as it comes, then the confirmation.
EntryOutcome EnterDrainValues(Program& program);

// The result operations: the record takes the results, the template its
// numbers.
void SolveDrainCircuit(Program& program);
void SolveDrainDividerCircuit(Program& program);

// The calculation of circuits 2, 5 and 8 as the circuit screen runs it:
// header, the template of the circuit's form and the values; then the
// result of that form.
EntryOutcome EnterDrainDesign(Program& program);
void SolveDrainDesign(Program& program);

// The tables the screens draw from, for the checks of their layout.
SolutionTemplate DrainTemplate();
SolutionTemplate DrainDividerTemplate(bool enhancement);
std::vector<FilledText> DrainFill(const Solution& solution);
std::vector<FilledText> DrainDividerFill(const Solution& solution, bool enhancement);
void AddDrainTexts(std::vector<ScreenText>& out);

}  // namespace kanalsim

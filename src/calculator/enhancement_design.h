#pragma once
// The enhancement type's source circuit (7) and gate circuit (9). Its gate
// is biased like its drain, so a divider R1/Rg from the supply holds the
// gate: circuit 7 has no source resistor and finds R1 and Rg from the
// ratio and the wanted input resistance; circuit 9 keeps Rs, takes Rg and
// computes R1 as the gate divider of circuits 3 and 6 does.

#include <vector>

#include "calculator/design/solve.h"
#include "calculator/field_entry.h"
#include "calculator/solution_template.h"

namespace kanalsim {

struct Program;

// Header, template and the fields UB, Ugs, ID, UD0 (suggestion UB/2), S,
// rDS, fgu, reing.
EntryOutcome EnterSourceEnhancementValues(Program& program);
// After the gate divider's header: template and the fields UB, Ugs, ID,
// URs, UDS (suggestion (UB − URs)/2), S, rDS, fgu, Rg.
EntryOutcome EnterGateEnhancementValues(Program& program);

void SolveSourceEnhancementCircuit(Program& program);
void SolveGateEnhancementCircuit(Program& program);

// The calculation of circuit 7 or 9 as the circuit screen runs it.
EntryOutcome EnterEnhancementDesign(Program& program);
void SolveEnhancementDesign(Program& program);

// The tables the screens draw from, for the checks of their layout.
SolutionTemplate SourceEnhancementTemplate();
std::vector<FilledText> SourceEnhancementFill(const Solution& solution);
void AddEnhancementTexts(std::vector<ScreenText>& out);

}  // namespace kanalsim

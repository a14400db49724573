#pragma once
// The gate circuits 3 and 6 (common gate): in the basic variant the gate
// lies at 0 V through Rg and Rs makes Ugs; in the divider variant the
// voltage across Rs is given and the divider Rg/R1 holds the gate, Rg
// chosen, R1 computed. Circuit 9, the enhancement type's gate circuit,
// shares the divider's template, notes and filling but for a few places.

#include <span>
#include <vector>

#include "design/solve.h"
#include "calculator/field_entry.h"
#include "calculator/solution_template.h"

namespace kanalsim {

struct Program;

// The fields UB, Ugs, ID, UDS (suggestion (UB − Ugs)/2), S, rDS, fgu, Rg;
// the divider variant asks for URs after ID and suggests (UB − URs)/2.
std::span<const FieldStep> GateFields();
std::span<const FieldStep> GateDividerFields();

// What the divider schematic shows after UB, URs (with the gate
// potential URs ∓ Ugs) and UDS; circuit 9 shows the same.
void NoteGateDividerUB(Program& program);
void NoteGateDividerURs(Program& program);
void NoteGateDividerUD0(Program& program);

// The tables the screens draw from, for the checks of their layout.
SolutionTemplate GateTemplate();
SolutionTemplate GateDividerTemplate(bool enhancement);
std::span<const ScreenText> GateClosingNote();
std::vector<FilledText> GateFill(const Solution& solution);
std::vector<FilledText> GateDividerFill(const Solution& solution, bool enhancement);

}  // namespace kanalsim

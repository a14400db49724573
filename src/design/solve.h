#pragma once
// The result operations: one per design, the record as the entry left it
// in, the record with the results of that design and the texts of the
// worked solution out. Single precision, each formula in the order of
// operations the worked solution writes it.
//
// A result has no meaningful value when its formula divides by zero, when
// it is computed from such a value, when a capacitance comes out at or
// below zero (a cut-off frequency below zero, say) or when it needs a
// transconductance at or below zero. Such a result is NaN in the record,
// its text is the picture's placeholder and its name is in `undefined`.
// Negative resistances and voltages stay as they come out; a resistance
// at or below zero or an operating point outside 0 … UB still leaves the
// design without a meaningful solution, and SolveDesign names it in
// `implausible`.

#include <string>
#include <string_view>
#include <vector>

#include "design/circuit.h"
#include "design/design_record.h"
#include "design/value_text.h"

namespace kanalsim {

// The numbers of a worked solution as it prints them; a design fills those
// its solution shows. Voltages are plain, without sign.
struct SolutionTexts {
    std::string UB, UD0, US0, Ugs, UDS, URs, UG0, UR1, RatioR1Rg, vu;
    ValueText Ra, Rs, Cs, Cg, Ck, Rg, R1, reing, rausg;
};

struct Solution {
    DesignRecord record;
    SolutionTexts texts;
    std::vector<std::string_view> undefined;    // as DesignValueFields() names them
    std::vector<std::string_view> implausible;  // defined, but plainly wrong

    bool Meaningful() const { return undefined.empty() && implausible.empty(); }
};

// The result operation of a design, one of those below, with its
// implausible results named.
Solution SolveDesign(Design design, const DesignRecord& record);

// Circuits 1 and 4.
Solution SolveSourceCircuit(const DesignRecord& record);
// Circuits 2 and 5, basic variant.
Solution SolveDrainCircuit(const DesignRecord& record);
// Circuits 2 and 5, divider variant, and circuit 8 (UG0 from the entry).
Solution SolveDrainDividerCircuit(const DesignRecord& record);
// Circuits 3 and 6, basic variant.
Solution SolveGateCircuit(const DesignRecord& record);
// Circuits 3 and 6, divider variant.
Solution SolveGateDividerCircuit(const DesignRecord& record);
// Circuit 7.
Solution SolveSourceEnhancementCircuit(const DesignRecord& record);
// Circuit 9.
Solution SolveGateEnhancementCircuit(const DesignRecord& record);

}  // namespace kanalsim

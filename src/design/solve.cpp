#include "design/solve.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace kanalsim {

namespace {

using R = DesignRecord;
using Members = std::initializer_list<float R::*>;

// What a design solves with, and what of its results must make sense:
// its resistances above zero, its operating point between 0 and UB.
struct DesignSolver {
    Solution (*solve)(const DesignRecord&);
    Members resistances;
    Members potentials;
};

// By Design; circuit 8 is the drain divider with UG0 from its entry.
const DesignSolver kSolvers[] = {
    {SolveSourceCircuit, {&R::Ra, &R::Rs, &R::Rg_Ohm, &R::rausg}, {&R::UD0}},
    {SolveDrainCircuit, {&R::Ra, &R::Rs, &R::Rg_Ohm, &R::reing_Ohm, &R::rausg}, {&R::US0}},
    {SolveDrainDividerCircuit, {&R::Ra, &R::Rg_Ohm, &R::R1, &R::reing_Ohm, &R::rausg}, {&R::US0, &R::UG0}},
    {SolveGateCircuit, {&R::Ra, &R::Rs, &R::Rg_Ohm, &R::reing_Ohm, &R::rausg}, {&R::UD0, &R::US0}},
    {SolveGateDividerCircuit, {&R::Ra, &R::Rs, &R::Rg_Ohm, &R::R1, &R::RgParR1, &R::reing_Ohm, &R::rausg},
     {&R::UD0, &R::US0, &R::UG0}},
    {SolveSourceEnhancementCircuit, {&R::Ra, &R::Rg_Ohm, &R::R1, &R::reing_Ohm, &R::rausg}, {&R::UD0, &R::UG0}},
    {SolveDrainDividerCircuit, {&R::Ra, &R::Rg_Ohm, &R::R1, &R::reing_Ohm, &R::rausg}, {&R::US0, &R::UG0}},
    {SolveGateEnhancementCircuit, {&R::Ra, &R::Rs, &R::Rg_Ohm, &R::R1, &R::RgParR1, &R::reing_Ohm, &R::rausg},
     {&R::UD0, &R::US0, &R::UG0}},
};
static_assert(std::size(kSolvers) == kDesignCount, "one row each");

// Names the defined results that are plainly wrong; undefined ones are
// named already.
void MarkImplausible(Solution& solution, const DesignSolver& solver) {
    const DesignRecord& r = solution.record;
    for (float R::*member : solver.resistances)
        if (r.*member <= 0.0f) solution.implausible.push_back(FieldName(member));
    for (float R::*member : solver.potentials)
        if (r.*member < 0.0f || r.*member > r.UB) solution.implausible.push_back(FieldName(member));
}

}  // namespace

Solution SolveDesign(Design design, const DesignRecord& record) {
    const DesignSolver& solver = kSolvers[static_cast<int>(design)];
    Solution solution = solver.solve(record);
    MarkImplausible(solution, solver);
    return solution;
}

}  // namespace kanalsim

#include "design/solve.h"

namespace kanalsim {

namespace {

// By Design; circuit 8 is the drain divider with UG0 from its entry.
constexpr Solution (*kSolvers[kDesignCount])(const DesignRecord&) = {
    SolveSourceCircuit,     SolveDrainCircuit,
    SolveDrainDividerCircuit, SolveGateCircuit,
    SolveGateDividerCircuit,  SolveSourceEnhancementCircuit,
    SolveDrainDividerCircuit, SolveGateEnhancementCircuit,
};

}  // namespace

Solution SolveDesign(Design design, const DesignRecord& record) {
    return kSolvers[static_cast<int>(design)](record);
}

}  // namespace kanalsim

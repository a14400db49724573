#include "design/solve_support.h"

namespace kanalsim {

using namespace solve;

Solution SolveGateCircuit(const DesignRecord& record) {
    Solution solution{record, {}, {}, {}};
    DesignRecord& r = solution.record;
    r.URa = (r.UB - r.UDS) - r.Ugs;
    r.Ra = Quotient(r.URa, r.ID_A);
    r.Rs = Quotient(r.Ugs, r.ID_A);
    r.Cg = CutOffCapacitor(10.0f, r.fgu, r.Rg_Ohm);
    SolveGateTail(solution, scheme::kCapacitorWide);
    MarkUndefined(solution, {&DesignRecord::URa, &DesignRecord::Ra, &DesignRecord::Rs, &DesignRecord::Cg,
                             &DesignRecord::reing_Ohm, &DesignRecord::Ck, &DesignRecord::rausg,
                             &DesignRecord::vu});

    SolutionTexts& t = solution.texts;
    t.UDS = Plain(r.UDS);
    t.Ugs = Short(r.Ugs);
    t.Ra = FormatValue(r.Ra, scheme::kOhmKilo);
    t.Rs = FormatValue(r.Rs, scheme::kOhmKiloRs);
    t.Rg = {r.RgText, r.RgUnit};
    t.Cg = FormatValue(r.Cg, scheme::kCapacitorLarge);
    return solution;
}

Solution SolveGateDividerCircuit(const DesignRecord& record) {
    return SolveGateDivider(record, false, scheme::kCapacitor);
}

}  // namespace kanalsim

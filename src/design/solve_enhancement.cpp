#include "design/picture_format.h"
#include "design/solve_support.h"

namespace kanalsim {

using namespace solve;

Solution SolveSourceEnhancementCircuit(const DesignRecord& record) {
    Solution solution{record, {}, {}, {}};
    DesignRecord& r = solution.record;
    const float S_AV = Transconductance(r.S_AV);
    r.URa = r.UB - r.UD0;
    r.Ra = Quotient(r.URa, r.ID_A);
    r.UR1 = r.UB - r.Ugs;
    r.RatioR1Rg = Quotient(r.UR1, r.Ugs);
    const float x = r.RatioR1Rg;
    r.Rg_Ohm = Quotient(r.reing_Ohm * x + r.reing_Ohm, x);
    r.R1 = x * r.Rg_Ohm;
    r.Ck = CutOffCapacitor(1.0f, r.fgu, r.reing_Ohm);
    r.rausg = Parallel(r.rDS_Ohm, r.Ra);
    r.vu = r.rausg * S_AV;
    r.UG0 = r.Ugs;
    MarkUndefined(solution, {&DesignRecord::URa, &DesignRecord::Ra, &DesignRecord::UR1, &DesignRecord::RatioR1Rg,
                             &DesignRecord::Rg_Ohm, &DesignRecord::R1, &DesignRecord::Ck, &DesignRecord::rausg,
                             &DesignRecord::vu, &DesignRecord::UG0});

    SolutionTexts& t = solution.texts;
    t.Ra = FormatValue(r.Ra, scheme::kOhmKilo);
    t.Rg = FormatValue(r.Rg_Ohm, scheme::kKiloMega);
    t.R1 = FormatValue(r.R1, scheme::kKiloMega);
    t.Ck = FormatValue(r.Ck, scheme::kCapacitor);
    t.rausg = FormatValue(r.rausg, scheme::kOhmKilo);
    t.UB = Plain(r.UB);
    r.UBText = t.UB;
    t.UD0 = Plain(r.UD0);
    t.UR1 = Plain(r.UR1);
    t.Ugs = Short(r.Ugs);
    t.RatioR1Rg = FormatPicture(r.RatioR1Rg, "##.##");
    t.vu = FormatPicture(r.vu, "###.#");
    return solution;
}

Solution SolveGateEnhancementCircuit(const DesignRecord& record) {
    Solution solution = SolveGateDivider(record, true, scheme::kCapacitorWide);
    DesignRecord& r = solution.record;
    if (r.reing_Ohm >= 1000.0f) r.reing = r.reing_Ohm / 1000.0f;
    return solution;
}

}  // namespace kanalsim

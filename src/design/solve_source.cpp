#include "design/picture_format.h"
#include "design/solve_support.h"

namespace kanalsim {

using namespace solve;

Solution SolveSourceCircuit(const DesignRecord& record) {
    Solution solution{record, {}, {}, {}};
    DesignRecord& r = solution.record;
    const float S_AV = Transconductance(r.S_AV);
    r.UG0 = 0;
    r.URa = r.UB - r.UD0;
    r.Ra = Quotient(r.URa, r.ID_A);
    r.Rs = Quotient(r.Ugs, r.ID_A);
    r.Cs = CutOffCapacitor(10.0f, r.fgu, r.Rs);
    r.Rg_Ohm = 1000.0f * r.reing;
    r.reing_Ohm = r.Rg_Ohm;
    r.Ck = CutOffCapacitor(1.0f, r.fgu, r.Rg_Ohm);
    r.rausg = Parallel(r.rDS_Ohm, r.Ra);
    r.vu = r.rausg * S_AV;
    MarkUndefined(solution, {&DesignRecord::URa, &DesignRecord::Ra, &DesignRecord::Rs, &DesignRecord::Cs,
                             &DesignRecord::Rg_Ohm, &DesignRecord::reing_Ohm, &DesignRecord::Ck,
                             &DesignRecord::rausg, &DesignRecord::vu});

    SolutionTexts& t = solution.texts;
    t.UB = Plain(r.UB);
    t.UD0 = Plain(r.UD0);
    t.Ugs = Plain(r.Ugs);
    t.Ra = FormatValue(r.Ra, scheme::kOhmKilo);
    t.Rs = FormatValue(r.Rs, scheme::kOhmKiloRs);
    t.Cs = FormatValue(r.Cs, scheme::kCapacitorLarge);
    t.Rg = {r.reingText, "kΩ"};
    t.Ck = FormatValue(r.Ck, scheme::kCapacitorCoarse);
    t.rausg = FormatValue(r.rausg, scheme::kOhmKilo);
    t.vu = FormatPicture(r.vu, "##.#");
    return solution;
}

}  // namespace kanalsim

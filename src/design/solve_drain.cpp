#include "design/picture_format.h"
#include "design/solve_support.h"

namespace kanalsim {

using namespace solve;

namespace {

// Ra ║ (1/S), the output resistance of a source follower.
float FollowerOutput(const DesignRecord& r, float S_AV) { return ParallelReciprocal(r.Ra, S_AV); }

}  // namespace

Solution SolveDrainCircuit(const DesignRecord& record) {
    Solution solution{record, {}, {}, {}};
    DesignRecord& r = solution.record;
    const float S_AV = Transconductance(r.S_AV);
    r.URa = r.US0 - r.Ugs;
    r.Ra = Quotient(r.URa, r.ID_A);
    r.Rs = Quotient(r.Ugs, r.ID_A);
    r.Cs = CutOffCapacitor(10.0f, r.fgu, r.Rs);
    r.Rg_Ohm = Quotient(r.reing_Ohm, r.Ra * S_AV + 1.0f);
    r.Ck = CutOffCapacitor(1.0f, r.fgu, r.reing_Ohm);
    r.rausg = FollowerOutput(r, S_AV);
    MarkUndefined(solution, {&DesignRecord::URa, &DesignRecord::Ra, &DesignRecord::Rs, &DesignRecord::Cs,
                             &DesignRecord::Rg_Ohm, &DesignRecord::Ck, &DesignRecord::rausg});

    SolutionTexts& t = solution.texts;
    t.US0 = Plain(r.US0);
    t.Ugs = Short(r.Ugs);
    t.Ra = FormatValue(r.Ra, scheme::kOhmKilo);
    t.Rs = FormatValue(r.Rs, scheme::kOhmKiloRs);
    t.Cs = FormatValue(r.Cs, scheme::kCapacitorLarge);
    t.Ck = FormatValue(r.Ck, scheme::kCapacitor);
    t.Rg = FormatValue(r.Rg_Ohm, scheme::kOhmKiloRg);
    t.rausg = FormatValue(r.rausg, scheme::kOhmKilo);
    return solution;
}

Solution SolveDrainDividerCircuit(const DesignRecord& record) {
    Solution solution{record, {}, {}, {}};
    DesignRecord& r = solution.record;
    const float S_AV = Transconductance(r.S_AV);
    r.Ra = Quotient(r.US0, r.ID_A);
    r.UR1 = r.UB - r.UG0;
    r.RatioR1Rg = Quotient(r.UR1, r.UG0);
    r.Rg_Ohm = Quotient(r.reing_Ohm * r.RatioR1Rg + r.reing_Ohm, r.RatioR1Rg);
    r.R1 = r.RatioR1Rg * r.Rg_Ohm;
    r.Ck = CutOffCapacitor(1.0f, r.fgu, r.reing_Ohm);
    r.rausg = FollowerOutput(r, S_AV);
    MarkUndefined(solution, {&DesignRecord::Ra, &DesignRecord::UR1, &DesignRecord::RatioR1Rg,
                             &DesignRecord::Rg_Ohm, &DesignRecord::R1, &DesignRecord::Ck, &DesignRecord::rausg});

    SolutionTexts& t = solution.texts;
    t.Ra = FormatValue(r.Ra, scheme::kOhmKilo);
    t.US0 = Plain(r.US0);
    t.Ugs = Plain(r.Ugs);
    t.UB = Plain(r.UB);
    r.UBText = t.UB;
    t.UG0 = Plain(r.UG0);
    t.UR1 = Plain(r.UR1);
    t.RatioR1Rg = FormatPicture(r.RatioR1Rg, "#.##");
    t.Rg = FormatValue(r.Rg_Ohm, scheme::kKiloMega);
    t.R1 = FormatValue(r.R1, scheme::kKiloMega);
    t.Ck = FormatValue(r.Ck, scheme::kCapacitor);
    t.rausg = FormatValue(r.rausg, scheme::kOhmKilo);
    return solution;
}

}  // namespace kanalsim

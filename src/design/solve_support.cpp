#include "design/solve_support.h"

#include <cmath>

#include "design/entry.h"
#include "design/picture_format.h"

namespace kanalsim::solve {

float CutOffCapacitor(float k, float fgu, float R) {
    const float C = Quotient(k, 2.0f * kPi * fgu * R);
    return C > 0.0f ? C : kUndefined;
}

void MarkUndefined(Solution& solution, std::initializer_list<float DesignRecord::*> results) {
    for (float DesignRecord::*result : results) {
        float& value = solution.record.*result;
        if (std::isfinite(value)) continue;
        value = kUndefined;
        solution.undefined.push_back(FieldName(result));
    }
}

std::string Plain(float volts) { return FormatPicture(volts, "##.#"); }
std::string Short(float volts) { return FormatPicture(volts, "#.#"); }

void SolveGateTail(Solution& solution, std::span<const ValueRange> ckScheme) {
    DesignRecord& r = solution.record;
    const float S_AV = Transconductance(r.S_AV);
    r.reing_Ohm = ParallelReciprocal(r.Rs, S_AV);
    r.Ck = CutOffCapacitor(1.0f, r.fgu, r.reing_Ohm);
    r.rausg = Parallel(r.rDS_Ohm, r.Ra);
    r.vu = r.rausg * S_AV;

    SolutionTexts& t = solution.texts;
    t.reing = FormatValue(r.reing_Ohm, scheme::kOhmKilo);
    t.Ck = FormatValue(r.Ck, ckScheme);
    t.rausg = FormatValue(r.rausg, scheme::kOhmKilo);
    t.vu = FormatPicture(r.vu, "###.#");
}

Solution SolveGateDivider(const DesignRecord& record, bool enhancement, std::span<const ValueRange> ckScheme) {
    Solution solution{record, {}, {}, {}};
    DesignRecord& r = solution.record;
    r.UD0 = r.URs + r.UDS;
    r.URa = r.UB - r.UD0;
    r.Ra = Quotient(r.URa, r.ID_A);
    r.Rs = Quotient(r.URs, r.ID_A);
    r.UG0 = DividerGatePotential(record, enhancement);
    r.UR1 = r.UB - r.UG0;
    r.R1 = Quotient(r.UR1 * r.Rg_Ohm, r.UG0);
    r.RgParR1 = Parallel(r.Rg_Ohm, r.R1);
    r.Cg = CutOffCapacitor(10.0f, r.fgu, r.RgParR1);

    SolutionTexts& t = solution.texts;
    t.UB = Plain(r.UB);
    r.UBText = t.UB;
    t.UDS = Plain(r.UDS);
    t.URs = Short(r.URs);
    t.Ugs = Short(r.Ugs);
    t.UR1 = Plain(r.UR1);
    t.UG0 = Plain(r.UG0);
    t.Ra = FormatValue(r.Ra, scheme::kOhmKilo);
    t.Rs = FormatValue(r.Rs, scheme::kOhmKiloRsDivider);
    t.Rg = {r.RgText, r.RgUnit};
    t.R1 = FormatValue(r.R1, scheme::kKiloMegaWide);
    t.Cg = FormatValue(r.Cg, scheme::kCapacitor);

    SolveGateTail(solution, ckScheme);
    r.US0 = r.URs;
    MarkUndefined(solution, {&DesignRecord::UD0, &DesignRecord::URa, &DesignRecord::Ra, &DesignRecord::Rs,
                             &DesignRecord::UG0, &DesignRecord::UR1, &DesignRecord::R1, &DesignRecord::RgParR1,
                             &DesignRecord::Cg, &DesignRecord::reing_Ohm, &DesignRecord::Ck,
                             &DesignRecord::rausg, &DesignRecord::vu});
    return solution;
}

}  // namespace kanalsim::solve

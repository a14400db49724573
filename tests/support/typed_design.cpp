#include "support/typed_design.h"

#include <sstream>

#include "design/entry.h"
#include "calculator/design_forms.h"
#include "support/circuit_run.h"

namespace kanalsim {

bool IsGate(Design d) { return StageOf(d) == Stage::Gate; }

DesignRecord Enter(Design design, const Typed& t, DesignRecord record) {
    const char sign = ChannelSign(t.polarity);
    const auto taken = [&](float suggestion) { return t.op != 0 ? t.op : suggestion; };
    TakeUB(record, t.UB, sign);
    record.Ugs = t.Ugs;
    TakeID(record, t.ID);
    switch (design) {
        case Design::Source:
        case Design::SourceEnhancement: TakeSourceUD0(record, taken(HalfSupplySuggestion(record)), sign); break;
        case Design::Drain:
        case Design::DrainDivider:
        case Design::DrainEnhancement:
            TakeDrainUS0(record, taken(HalfSupplySuggestion(record)), sign, design == Design::DrainEnhancement);
            break;
        case Design::Gate: TakeGateUDS(record, taken(GateUDSSuggestion(record)), sign); break;
        case Design::GateDivider:
        case Design::GateEnhancement:
            record.URs = t.URs;
            TakeGateDividerUDS(record, taken(GateDividerUDSSuggestion(record)), sign);
            break;
    }
    TakeS(record, t.S);
    TakeRDS(record, t.rDS);
    TakeFgu(record, t.fgu);
    if (IsGate(design)) TakeRg(record, t.resistor);
    else TakeReing(record, t.resistor, design != Design::Source);
    return record;
}

// As a learner types it: "20", "3.5", "-3".
std::string Number(float value) {
    // Default stream formatting drops trailing zeros and keeps six significant digits: 20 gives
    // "20", but 1234567 would give "1.23457e+06".
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string KeysOf(Design design, const Typed& t) {
    const std::string op = t.op == 0 ? "" : Number(t.op);
    const bool divider = design == Design::GateDivider || design == Design::GateEnhancement;
    std::string keys = Fields({Number(t.UB), Number(t.Ugs), Number(t.ID)});
    if (divider) keys += Fields({Number(t.URs)});
    return keys + Fields({op, Number(t.S), Number(t.rDS), Number(t.fgu), Number(t.resistor)});
}

std::vector<FilledText> FillOf(Design design, const Solution& solution) { return DesignFormOf(design).fill(solution); }

SolutionTemplate TemplateOf(Design design) { return DesignFormOf(design).solutionTemplate(); }

}  // namespace kanalsim

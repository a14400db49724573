#include "support/typed_design.h"

#include "calculator/design/entry.h"

namespace kanalsim {

bool IsGate(Design d) { return d == Design::Gate || d == Design::GateDivider || d == Design::Circuit9; }

DesignRecord Enter(Design design, const Typed& t, DesignRecord record) {
    const char sign = ChannelSign(t.polarity);
    const auto taken = [&](float suggestion) { return t.op != 0 ? t.op : suggestion; };
    TakeUB(record, t.UB, sign);
    record.Ugs = t.Ugs;
    TakeID(record, t.ID);
    switch (design) {
        case Design::Source:
        case Design::Circuit7: TakeSourceUD0(record, taken(HalfSupplySuggestion(record)), sign); break;
        case Design::Drain:
        case Design::DrainDivider:
        case Design::Circuit8:
            TakeDrainUS0(record, taken(HalfSupplySuggestion(record)), sign, design == Design::Circuit8);
            break;
        case Design::Gate: TakeGateUDS(record, taken(GateUDSSuggestion(record)), sign); break;
        case Design::GateDivider:
        case Design::Circuit9:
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

Solution Solve(Design design, const DesignRecord& record) {
    switch (design) {
        case Design::Source: return SolveSourceCircuit(record);
        case Design::Drain: return SolveDrainCircuit(record);
        case Design::DrainDivider:
        case Design::Circuit8: return SolveDrainDividerCircuit(record);
        case Design::Gate: return SolveGateCircuit(record);
        case Design::GateDivider: return SolveGateDividerCircuit(record);
        case Design::Circuit7: return SolveSourceEnhancementCircuit(record);
        case Design::Circuit9: return SolveGateEnhancementCircuit(record);
    }
    return {};
}

}  // namespace kanalsim

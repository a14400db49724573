/*
 * Turns a set of typed values into a design record, solves it, and renders the same values as the
 * keys a learner would press. Enter fills the record stage by stage, and Solve hands that record
 * to the solver of its circuit family. FillOf and TemplateOf then choose the texts and the
 * template for the solved design. Both routes must keep the same field order, so a field added to
 * Enter also needs its place in KeysOf.
 */
#include "support/typed_design.h"

#include <sstream>

#include "calculator/design/entry.h"
#include "calculator/drain_design.h"
#include "calculator/enhancement_design.h"
#include "calculator/gate_design.h"
#include "calculator/source_design.h"
#include "support/circuit_run.h"

namespace kanalsim {

bool IsGate(Design d) { return d == Design::Gate || d == Design::GateDivider || d == Design::Circuit9; }

// The order matters: suggestions are computed from the record as filled so far, so UB, Ugs and ID
// go in first, and URs before the gate divider's suggestion.
DesignRecord Enter(Design design, const Typed& t, DesignRecord record) {
    const char sign = ChannelSign(t.polarity);
    // Zero means "not typed", so an operating point of exactly 0 cannot be requested. The
    // suggestion is computed even when op replaces it.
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
    // Reached only by a value outside the enumerators, since each of them has its case above.
    return {};
}

namespace {

// As a learner types it: "20", "3.5", "-3".
std::string Number(float value) {
    // Default stream formatting drops trailing zeros and keeps six significant digits: 20 gives
    // "20", but 1234567 would give "1.23457e+06".
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// URs is typed between ID and the operating point, and only for the divider designs. The default
// values for Source give 20, 3, 2, an empty field, 3.5, 20, 20, 100.
std::string KeysOf(Design design, const Typed& t) {
    const std::string op = t.op == 0 ? "" : Number(t.op);
    const bool divider = design == Design::GateDivider || design == Design::Circuit9;
    std::string keys = Fields({Number(t.UB), Number(t.Ugs), Number(t.ID)});
    if (divider) keys += Fields({Number(t.URs)});
    return keys + Fields({op, Number(t.S), Number(t.rDS), Number(t.fgu), Number(t.resistor)});
}

std::vector<FilledText> FillOf(Design design, const Solution& solution) {
    switch (design) {
        case Design::Source: return SourceSolutionTexts(solution);
        case Design::Drain: return DrainFill(solution);
        case Design::DrainDivider: return DrainDividerFill(solution, false);
        case Design::Circuit8: return DrainDividerFill(solution, true);
        case Design::Gate: return GateFill(solution);
        case Design::GateDivider: return GateDividerFill(solution, false);
        case Design::Circuit9: return GateDividerFill(solution, true);
        case Design::Circuit7: return SourceEnhancementFill(solution);
    }
    return {};
}

// The flag that marks Circuit8 and Circuit9 must agree with the one in FillOf, or texts and
// template would belong to different forms.
SolutionTemplate TemplateOf(Design design) {
    switch (design) {
        case Design::Drain: return DrainTemplate();
        case Design::DrainDivider: return DrainDividerTemplate(false);
        case Design::Circuit8: return DrainDividerTemplate(true);
        case Design::Gate: return GateTemplate();
        case Design::GateDivider: return GateDividerTemplate(false);
        case Design::Circuit9: return GateDividerTemplate(true);
        case Design::Circuit7: return SourceEnhancementTemplate();
        case Design::Source: return SourceTemplate();
    }
    return {};
}

}  // namespace kanalsim

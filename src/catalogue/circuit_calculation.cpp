#include "catalogue/circuit_calculation.h"

#include <algorithm>
#include <iterator>

#include "calculator/drain_design.h"
#include "calculator/enhancement_design.h"
#include "calculator/gate_design.h"
#include "calculator/value_entry.h"
#include "calculator/source_design.h"
#include "platform/wait_for_key.h"
#include "ui/program.h"
#include "views/result_stage.h"

namespace kanalsim {

namespace {

// The calculation of one family: its entry (header, template, fields,
// prompt) and its result operation; both read the circuit and variant.
struct CalculationRow {
    int circuits[3];  // 0 for none
    EntryOutcome (*enter)(Program& program);
    void (*solve)(Program& program);
};

constexpr CalculationRow kCalculations[] = {
    {{1, 4}, EnterSourceValues, SolveSourceCircuit},
    {{2, 5, 8}, EnterDrainDesign, SolveDrainDesign},
    {{3, 6}, EnterGateDesign, SolveGateDesign},
    {{7, 9}, EnterEnhancementDesign, SolveEnhancementDesign},
};

const CalculationRow* CalculationOf(int circuit) {
    for (const CalculationRow& row : kCalculations) {
        if (std::find(std::begin(row.circuits), std::end(row.circuits), circuit) != std::end(row.circuits))
            return &row;
    }
    return nullptr;
}

// The picture stays until a key, then the main menu: a circuit whose
// family is not built yet.
ScreenId KeyThenMainMenu(Program& p) {
    WaitForKey(p.platform);
    return ScreenId::MainMenu;
}

// What the result stage redraws over the views after Enter.
constexpr HintRoutine kHintPanel[] = {DrawHintPanel};

}  // namespace

ScreenId RunCircuitCalculation(Program& p) {
    const CalculationRow* calculation = CalculationOf(p.circuitNumber);
    if (!calculation) return KeyThenMainMenu(p);
    switch (calculation->enter(p)) {
        case EntryOutcome::Quit: return ScreenId::MainMenu;
        case EntryOutcome::Abandoned: return ScreenId::CircuitScreen;
        case EntryOutcome::Completed: break;
    }
    if (!ConfirmsCalculation(p.confirmKey)) return ScreenId::CircuitScreen;
    calculation->solve(p);
    p.finishedDesign = FinishedDesign{.circuitNumber = p.circuitNumber,
                                      .variant = p.designVariant,
                                      .pChannel = p.channelPolarity == "p",
                                      .meaningful = p.designMeaningful,
                                      .record = p.record};
    // A design without a meaningful solution says so in the key line,
    // which the result menu takes over: the message stays until a key.
    if (!p.designMeaningful) WaitForKey(p.platform);
    return RunResultStage(p, kHintPanel);
}

}  // namespace kanalsim

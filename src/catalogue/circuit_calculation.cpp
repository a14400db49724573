#include "catalogue/circuit_calculation.h"

#include "calculator/design_forms.h"
#include "calculator/value_entry.h"
#include "ui/program.h"
#include "views/result_stage.h"
#include "views/simulation_screen.h"

namespace kanalsim {

namespace {

// What the result stage redraws over the views after Enter.
constexpr HintRoutine kHintPanel[] = {DrawHintPanel};

}  // namespace

ScreenId RunCircuitCalculation(Program& p) {
    switch (EnterDesign(p)) {
        case EntryOutcome::Quit: return ScreenId::MainMenu;
        case EntryOutcome::Abandoned: return ScreenId::CircuitScreen;
        case EntryOutcome::Completed: break;
    }
    {
        // AskCalculate holds F8 back from "j" on; a new calculation (F10)
        // may leave it before the design is finished.
        struct ArmSimulationKeyAgain {
            Program& p;
            ~ArmSimulationKeyAgain() { InstallSimulationKey(p); }
        } arm_again{p};
        if (!ConfirmsCalculation(AskCalculate(p))) return ScreenId::CircuitScreen;
        SolveDesign(p);
        p.learner.finishedDesign = FinishedDesign{.circuitNumber = p.learner.circuitNumber,
                                                  .variant = p.learner.variant,
                                                  .pChannel = p.learner.channel == Channel::P,
                                                  .meaningful = p.learner.designMeaningful,
                                                  .record = p.learner.record};
    }
    return RunResultStage(p, kHintPanel);
}

}  // namespace kanalsim

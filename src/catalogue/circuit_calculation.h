#pragma once
// The circuit screen's second half: once the circuit is drawn, the
// calculation takes over the lower part of the screen, and the result menu
// and signal views follow. This is the one hand-over from the circuit
// screen to the calculator.

#include "ui/screen_registry.h"

namespace kanalsim {

struct Program;

// Runs from the calculation on and returns where the circuit screen goes:
// the main menu, or the circuit screen itself for a new calculation.
ScreenId RunCircuitCalculation(Program& program);

}  // namespace kanalsim

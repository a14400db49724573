#pragma once
// The screen of one of the nine basic circuits: title, schematic,
// description and transfer characteristic, then the calculation below.
// A new calculation of the same circuit starts it again from its first
// step, so it always redraws from scratch.

#include <span>
#include <vector>

#include "ui/screen_registry.h"

namespace kanalsim {

struct Program;

// Runs the circuit screen of program.learner.circuitNumber (1..9; any other number
// leads back to the main menu).
ScreenId RunCircuitScreen(Program& program);

// Steps of the screen that tests and the calculator may call alone.
void DrawCircuitScreen(Program& program);  // everything up to the calculation

// The nine titles, the channel prefixes in their blanks.
struct CircuitTitle {
    ScreenText title;
    int prefixX;
};
std::span<const CircuitTitle> CircuitTitles();

}  // namespace kanalsim

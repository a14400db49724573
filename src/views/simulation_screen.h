#pragma once
// The simulation screen (F8 once a design was confirmed): the design's
// netlist run in the host's circuit simulator, its figures beside the
// worked solution's, both frequency responses in the frequency panel, and
// why they differ. Enter leads back to the main menu, F10 to a new
// calculation.

#include <span>

#include "ui/screen_registry.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

// Arms F8 for the whole run: before the first design it does nothing;
// after it, it opens the simulation screen from wherever the learner is.
void InstallSimulationKey(Program& program);

ScreenId RunSimulationScreen(Program& program);

// The fixed texts of the screen, for the checks that read them.
std::span<const ScreenText> SimulationScreenTexts();

}  // namespace kanalsim

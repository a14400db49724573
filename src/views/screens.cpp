#include "views/screens.h"

#include "views/simulation_screen.h"

namespace kanalsim {

namespace {
// The signal views run inside the circuit screen (RunResultStage); the
// simulation screen is one of its own.
constexpr ScreenEntry kViewsScreens[] = {
    {ScreenId::Simulation, "Simulation", RunSimulationScreen},
};
}  // namespace

std::span<const ScreenEntry> ViewsScreens() { return kViewsScreens; }

}  // namespace kanalsim

#include "catalogue/screens.h"

#include "catalogue/circuit_overview.h"
#include "catalogue/circuit_screen.h"

namespace kanalsim {

namespace {
// A row reads {ScreenId::..., "Name", ShowName, AddNameTexts}; its texts
// function adds every text table the screen draws.
constexpr ScreenEntry kCatalogueScreens[] = {
    {ScreenId::CircuitOverview, "CircuitOverview", ShowCircuitOverview, AddCircuitOverviewTexts},
    {ScreenId::CircuitScreen, "CircuitScreen", RunCircuitScreen, AddCircuitScreenTexts},
};
}  // namespace

// Registered here: the circuit overview and the circuit screens.
std::span<const ScreenEntry> CatalogueScreens() { return kCatalogueScreens; }

}  // namespace kanalsim

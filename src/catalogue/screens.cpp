#include "catalogue/screens.h"

#include "catalogue/circuit_overview.h"
#include "catalogue/circuit_screen.h"

namespace kanalsim {

namespace {
// A row reads {ScreenId::..., "Name", ShowName}.
constexpr ScreenEntry kCatalogueScreens[] = {
    {ScreenId::CircuitOverview, "CircuitOverview", ShowCircuitOverview},
    {ScreenId::CircuitScreen, "CircuitScreen", RunCircuitScreen},
};
}  // namespace

// Registered here: the circuit overview and the circuit screens.
std::span<const ScreenEntry> CatalogueScreens() { return kCatalogueScreens; }

}  // namespace kanalsim

#include "calculator/screens.h"

namespace kanalsim {

// Registered here: none: the calculator runs inside the circuit screen. A
// row reads {ScreenId::..., "Name", ShowName}.
std::span<const ScreenEntry> CalculatorScreens() { return {}; }

}  // namespace kanalsim

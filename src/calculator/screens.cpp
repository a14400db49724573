#include "calculator/screens.h"

namespace kanalsim {

// Registered here: none: the calculator runs inside the circuit screen. A row reads
//   {ScreenId::..., "Name", ShowName, AddNameTexts},
// and its texts function adds every text table the screen draws.
std::span<const ScreenEntry> CalculatorScreens() { return {}; }

}  // namespace kanalsim

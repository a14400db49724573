#include "catalogue/screens.h"

namespace kanalsim {

// Registered here: the circuit overview and the circuit screens. A row reads
//   {ScreenId::..., "Name", ShowName, AddNameTexts},
// and its texts function adds every text table the screen draws.
std::span<const ScreenEntry> CatalogueScreens() { return {}; }

}  // namespace kanalsim

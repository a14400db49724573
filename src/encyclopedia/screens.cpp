#include "encyclopedia/screens.h"

namespace kanalsim {

// Registered here: the FET type overview and the type pages. A row reads
//   {ScreenId::..., "Name", ShowName, AddNameTexts},
// and its texts function adds every text table the screen draws.
std::span<const ScreenEntry> EncyclopediaScreens() { return {}; }

}  // namespace kanalsim

#include "views/screens.h"

namespace kanalsim {

// Registered here: none: the signal views run inside the circuit screen
// (RunResultStage), whose texts function adds AddResultStageTexts. A row reads
//   {ScreenId::..., "Name", ShowName, AddNameTexts},
// and its texts function adds every text table the screen draws.
std::span<const ScreenEntry> ViewsScreens() { return {}; }

}  // namespace kanalsim

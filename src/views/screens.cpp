#include "views/screens.h"

namespace kanalsim {

// Registered here: none: the signal views run inside the circuit screen
// (RunResultStage). A row reads {ScreenId::..., "Name", ShowName}.
std::span<const ScreenEntry> ViewsScreens() { return {}; }

}  // namespace kanalsim

#pragma once
// The colour menu in the main menu's lower panel: five schemes by key.

#include <vector>

#include "ui/screen_registry.h"

namespace kanalsim {

struct Program;

ScreenId ShowColourMenu(Program& program);

}  // namespace kanalsim

#pragma once
// The colour menu in the main menu's lower panel: five schemes by key.

#include "app/shell.h"

namespace kanalsim {

struct Program;

ScreenId ShowColourMenu(Program& program);

}  // namespace kanalsim

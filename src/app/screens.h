#pragma once
// Every screen the families have registered, for the screen loop.

#include <span>

#include "ui/screen_registry.h"

namespace kanalsim {

// The shell's own screens: main menu, colour menu, channel prompt, exit.
std::span<const ScreenEntry> ShellScreens();

std::span<const ScreenEntry> AllScreens();
const ScreenEntry* FindScreen(ScreenId id);

}  // namespace kanalsim

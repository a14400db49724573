#pragma once
// The program is one loop over screens: a screen draws, waits and returns
// the screen to enter next, so going back and forth never grows the stack.

#include <string>

#include "ui/screen_registry.h"

namespace kanalsim {

struct Program;

// Fills the note table, the version mark and pi, starts the text kit,
// registers the fonts and applies the white-background scheme; false when
// the program must end at once.
bool StartUp(Program& program);
// Runs one screen; an id no family has built yet redraws the main menu.
ScreenId RunScreen(ScreenId id, Program& program);
// Screens from `first` on until one returns Exit. A screen transfer thrown
// from anywhere continues with its screen.
void RunScreens(Program& program, ScreenId first);
// StartUp, then screens from the main menu on.
void RunProgram(Program& program);

// The short version mark of the bottom bars: at most 11 characters.
std::string VersionMark();

}  // namespace kanalsim

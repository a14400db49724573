#pragma once
// The program is one loop over screens: a screen draws, waits and returns
// the screen to enter next, so going back and forth never grows the stack.

namespace kanalsim {

struct Program;

enum class ScreenId { Demo, Exit };

// Starts the text kit and registers the fonts; false when the program must
// end at once.
bool StartUp(Program& program);
ScreenId RunScreen(ScreenId id, Program& program);
// StartUp, then screens until one returns Exit.
void RunProgram(Program& program);

}  // namespace kanalsim

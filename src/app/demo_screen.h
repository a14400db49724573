#pragma once

#include "app/shell.h"

namespace kanalsim {

struct Program;

// A developer's page that shows the drawing layer at work: primitives,
// symbols, every font, the character grid and the number entry.
ScreenId ShowDemo(Program& program);

}  // namespace kanalsim

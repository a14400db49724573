#pragma once
// The signal views of the design just calculated: the oscillogram panel
// above y 309 and the frequency-response panel below it, over the hint
// panel, the worked solution staying visible on the left.

#include <vector>

#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

// Both frames, then the curves of circuitNumber: the oscillogram first,
// since the frequency response starts from its maxU2pp; for circuits 1 and
// 4 the oscillogram description below the worked solution. Any other
// circuit number leaves the two frames empty. No key is read; F10 stops
// the drawing between any two points.
void ShowSignalViews(Program& program);

}  // namespace kanalsim

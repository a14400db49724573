#pragma once
// What follows a confirmed design on the circuit screen: the version mark,
// the result menu, the signal views on "o", the after-views menu, the
// hint panel drawn again after Enter there, and a last wait with a line
// input whose number is thrown away. Every way out leads to the main menu,
// except F10, which starts the circuit screen again.

#include <span>
#include <vector>

#include "ui/screen_registry.h"
#include "ui/screen_text.h"

namespace kanalsim {

// A routine of the hint panel (the calculator's selection criteria, slope
// and resistor hints).
using HintRoutine = void (*)(Program&);

// Enter in the result menu returns at once; "o" shows the views; any other
// key goes on to the after-views menu without them. Enter there runs
// `hintPanel` in its order, over the views. Returns ScreenId::MainMenu.
ScreenId RunResultStage(Program& program, std::span<const HintRoutine> hintPanel);

}  // namespace kanalsim

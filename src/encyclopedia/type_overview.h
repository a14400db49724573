#pragma once
// The FET type overview: what a FET is, the family tree of the types with
// their symbols, the four terminals, and a two-key choice of the type page.

#include <span>
#include <vector>

#include "ui/prompt.h"
#include "ui/screen_registry.h"

namespace kanalsim {

// Draws inside the frame left on screen (F1 and F2 stay disarmed until
// the main menu arms them again), then reads Program::fetTypeKey and, unless
// it decided, Program::mosTypeKey.
ScreenId ShowTypeOverview(Program& program);

// The bottom bar's legends and prompts, for the overlay checks.
std::span<const ScreenText> TypeOverviewLegends();  // first, then second prompt
PromptPlace TypeOverviewFirstMark();
PromptPlace TypeOverviewSecondMark();

}  // namespace kanalsim

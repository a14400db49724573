#pragma once
// The screens of this family, one registry row each.

#include <span>

#include "ui/screen_registry.h"

namespace kanalsim {

std::span<const ScreenEntry> CalculatorScreens();

}  // namespace kanalsim

#pragma once
// Points SDL at drivers that need no screen or sound card, for tests of the
// desktop backend, and reads back what a window holds.

#include <SDL.h>

#include <cstdint>
#include <string>

namespace kanalsim {

// "" when video starts, else why not (the test then fails).
std::string StartVideoWithoutScreen();

// What the window's surface holds at window pixel (x, y), as ARGB.
std::uint32_t WindowArgb(SDL_Window* window, int x, int y);

}  // namespace kanalsim

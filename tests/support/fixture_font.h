#pragma once

#include <string>

#include "draw/bitmap_font.h"

namespace kanalsim {

// A hand-drawn test font from tests/fixtures.
BitmapFont LoadFixtureFont(const std::string& name);

}  // namespace kanalsim

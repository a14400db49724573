#pragma once
// Whether a text shows where a screen placed it, in the program's fonts.

#include <gtest/gtest.h>

#include "platform/display.h"
#include "ui/screen_text.h"

namespace kanalsim {

// Inside the text's cell (its advance without the last spacing, its
// font's height), the pixels of `colour` are exactly the text's glyph
// pixels: the text is there and nothing else of that colour is.
::testing::AssertionResult ShowsText(const Framebuffer& pixels, const ScreenText& text, int colour);

}  // namespace kanalsim

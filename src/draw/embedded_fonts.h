#pragma once
// The fonts of assets/fonts, turned into glyph tables at build time.

#include <span>
#include <string_view>

#include "draw/bitmap_font.h"

namespace kanalsim {

struct EmbeddedFont {
    std::string_view name;    // file name without extension
    const BitmapFont* font;  // lives as long as the program
};

std::span<const EmbeddedFont> EmbeddedFonts();

}  // namespace kanalsim

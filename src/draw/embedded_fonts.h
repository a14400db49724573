#pragma once
// The BDF fonts of assets/fonts, compiled into the binary.

#include <span>
#include <string_view>

namespace kanalsim {

struct EmbeddedFont {
    std::string_view name;  // file name without extension
    std::string_view bdf;   // the file's text
};

std::span<const EmbeddedFont> EmbeddedFonts();

}  // namespace kanalsim

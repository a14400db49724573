#pragma once
// A palette PNG as its indices and palette, for checks that hold a
// picture file to the program's own colours index by index.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"

namespace kanalsim {

struct IndexedPng {
    int width = 0, height = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> indices;  // one a pixel, row by row
    std::uint8_t At(int x, int y) const { return indices[static_cast<std::size_t>(y * width + x)]; }
};

// Throws std::runtime_error naming the file when it cannot be read or has
// no palette.
IndexedPng ReadIndexedPng(const std::string& path);

}  // namespace kanalsim

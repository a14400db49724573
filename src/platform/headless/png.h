#pragma once
// PNG files of the picture, in the exact palette colours.

#include <string>
#include <vector>

#include "platform/display.h"

namespace kanalsim {

struct RgbImage {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // row by row
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

RgbImage ToRgb(const Display& display);

// Throw std::runtime_error naming the file on failure.
void WritePng(const RgbImage& image, const std::string& path);
void WritePng(const Display& display, const std::string& path);
RgbImage ReadPng(const std::string& path);

}  // namespace kanalsim

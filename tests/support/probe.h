#pragma once
// Pixel probes for screen tests: where a colour is and how much of it.

#include <optional>
#include <ostream>
#include <string>

#include "platform/display.h"

namespace kanalsim {

// A rectangle of pixels; the default is the whole screen. Probes clip it.
struct PixelArea {
    int x = 0, y = 0, width = kScreenWidth, height = kScreenHeight;
    int Right() const { return x + width - 1; }
    int Bottom() const { return y + height - 1; }
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PixelArea& a);
};

// The area from corner (left, top) to corner (right, bottom), both included.
PixelArea Corners(int left, int top, int right, int bottom);

int CountColour(const Framebuffer& pixels, int colour, PixelArea area = {});

// Smallest area holding every pixel of the colour, or nothing if none is.
std::optional<PixelArea> InkBox(const Framebuffer& pixels, int colour, PixelArea area = {});
// Smallest area holding every pixel that is not the background colour.
std::optional<PixelArea> InkBoxOnBackground(const Framebuffer& pixels, int background, PixelArea area = {});

// "#RRGGBB"; PrintTo makes GoogleTest show colours this way.
std::string HexColour(Rgb colour);
void PrintTo(const Rgb& colour, std::ostream* out);

// The area's palette indices as rows of hex digits, for small exact
// pictures in tests and readable failures.
std::string Sketch(const Framebuffer& pixels, PixelArea area);

}  // namespace kanalsim

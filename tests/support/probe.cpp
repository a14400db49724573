/*
 * Scans the palette indices of a framebuffer within a rectangle to count a colour, box it in or
 * print it. Each scan goes through Clip first, which keeps row and column indices on the screen
 * and turns an area outside it into one the loops skip. Colours asked for are masked to 0..15.
 */
#include "support/probe.h"

#include <algorithm>
#include <cstdio>

namespace kanalsim {

namespace {

// An area with x -5 and width 10 ends at column 4 and becomes x 0, width 5. One at x 700 gets
// width 0, which puts Right() at 699, left of x, so a loop up to Right() does not run.
PixelArea Clip(PixelArea a) {
    const int left = std::max(a.x, 0), top = std::max(a.y, 0);
    const int right = std::min(a.Right(), kScreenWidth - 1), bottom = std::min(a.Bottom(), kScreenHeight - 1);
    return {left, top, std::max(0, right - left + 1), std::max(0, bottom - top + 1)};
}

// A template, not std::function: probes scan the whole screen often.
template <typename Wanted>
std::optional<PixelArea> BoxOf(const Framebuffer& pixels, PixelArea area, Wanted wanted) {
    const PixelArea a = Clip(area);
    // The bounds start inside out, so the first match sets all four; right still at -1 means
    // nothing matched.
    int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
    for (int y = a.y; y <= a.Bottom(); ++y) {
        const std::uint8_t* row = pixels.Row(y);
        for (int x = a.x; x <= a.Right(); ++x) {
            if (!wanted(row[x])) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return Corners(left, top, right, bottom);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const PixelArea& a) {
    return out << "(" << a.x << ", " << a.y << ")-(" << a.Right() << ", " << a.Bottom() << ") " << a.width << " x "
               << a.height;
}

// Both corners count, hence the + 1: columns 3..7 are 5 wide.
PixelArea Corners(int left, int top, int right, int bottom) { return {left, top, right - left + 1, bottom - top + 1}; }

int CountColour(const Framebuffer& pixels, int colour, PixelArea area) {
    const PixelArea a = Clip(area);
    int count = 0;
    for (int y = a.y; y <= a.Bottom(); ++y) {
        const std::uint8_t* row = pixels.Row(y);
        for (int x = a.x; x <= a.Right(); ++x) count += row[x] == (colour & 15);
    }
    return count;
}

std::optional<PixelArea> InkBox(const Framebuffer& pixels, int colour, PixelArea area) {
    return BoxOf(pixels, area, [colour](int c) { return c == (colour & 15); });
}

std::optional<PixelArea> InkBoxOnBackground(const Framebuffer& pixels, int background, PixelArea area) {
    return BoxOf(pixels, area, [background](int c) { return c != (background & 15); });
}

std::string HexColour(Rgb colour) {
    // Room for '#', six digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
    return text;
}

void PrintTo(const Rgb& colour, std::ostream* out) { *out << HexColour(colour); }

std::string Sketch(const Framebuffer& pixels, PixelArea area) {
    const PixelArea a = Clip(area);
    std::string text;
    for (int y = a.y; y <= a.Bottom(); ++y) {
        // Relies on pixel values staying within 0..15, one digit each.
        for (int x = a.x; x <= a.Right(); ++x) text += "0123456789abcdef"[pixels.At(x, y)];
        text += '\n';
    }
    return text;
}

}  // namespace kanalsim

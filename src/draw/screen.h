#pragma once
// Drawing primitives on the 640 x 480 indexed picture. They share one
// current point; coordinates are reals and a point is the pixel nearest to
// it (ties to even). Everything off the screen is clipped; a primitive
// given a NaN coordinate draws nothing.
//
// Colours are ink values: the low 4 bits are the palette index, so 63 draws
// as 15. The main ink is used where a primitive is given no colour.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/display.h"

namespace kanalsim {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle by its corners, both included.
struct Rect {
    int left = 0, top = 0, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Whole-pixel coordinates stay within this range, so sums and differences
// of a few of them (and the squares in 64 bits) cannot overflow.
inline constexpr int kPixelLimit = 1 << 24;

// Nearest whole pixel, ties to even; huge or non-finite values are clamped
// to a range that cannot overflow. Inline, as every plotted point takes two.
inline int ToPixel(float v) {
    constexpr auto kLimit = static_cast<float>(kPixelLimit);
    if (std::isnan(v)) return -kPixelLimit;
    const float c = std::clamp(v, -kLimit, kLimit);
    // Below 2^23, adding 2^23 leaves no fraction bits, so the sum is rounded
    // ties to even exactly as nearbyint would; above, floats are whole.
    constexpr float kNoFraction = 8388608.0f;
    const float magnitude = std::fabs(c);
    if (magnitude >= kNoFraction) return static_cast<int>(c);
    const float rounded = (magnitude + kNoFraction) - kNoFraction;
    return static_cast<int>(c < 0 ? -rounded : rounded);
}

// Where placeable drawings put their (0, 0), in screen pixels: every
// primitive of the screen and the text kit adds it. It is (0, 0) but inside
// a ScopedOrigin.
struct Origin {
    float x = 0, y = 0;
};

class Screen {
public:
    explicit Screen(Display& display) : display_(display) {}

    Display& display() { return display_; }
    Framebuffer& pixels() { return display_.pixels; }

    // The whole picture takes the background (palette entry 0).
    void Clear();
    // Main ink for default drawing.
    void SetInk(int ink) { ink_ = ink; }
    int Ink() const { return ink_; }
    // The background value goes to palette entry 0 as a 6-bit EGA colour.
    void SetBackground(int value);

    Point CurrentPoint() const { return current_; }
    void MoveTo(Point p) { current_ = p; }

    const Origin& origin() const { return origin_; }

    // A line from a to b, both ends included. The 16-bit dash pattern is
    // read from its top bit on, one bit per pixel along the line, and
    // starts anew with every call; a 0 bit leaves the pixel as it was.
    // Leaves the current point at b.
    void Line(float x1, float y1, float x2, float y2, std::optional<int> colour = {},
              std::uint16_t dash = 0xFFFF);
    // The same between whole pixels from the origin.
    void Line(Point a, Point b, std::optional<int> colour = {}, std::uint16_t dash = 0xFFFF) {
        Line(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y), colour,
             dash);
    }
    // A solid line between whole screen pixels, as the turtle draws from
    // the current point (coordinates within a few million pixels; the
    // origin does not apply).
    void PenLine(Point a, Point b, int colour);
    // Outline of the rectangle with corners a and b (current point at b).
    // The dash pattern starts anew on each side, going clockwise from the
    // top left corner, whatever the corner order.
    void Box(float x1, float y1, float x2, float y2, std::optional<int> colour = {},
             std::uint16_t dash = 0xFFFF);
    // Filled rectangle with corners a and b (current point at b).
    void FillBox(float x1, float y1, float x2, float y2, std::optional<int> colour = {});
    // The same for a rectangle from the origin.
    void Box(const Rect& r, std::optional<int> colour = {}, std::uint16_t dash = 0xFFFF) {
        Box(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
            static_cast<float>(r.bottom), colour, dash);
    }
    void FillBox(const Rect& r, std::optional<int> colour = {}) {
        FillBox(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                static_cast<float>(r.bottom), colour);
    }

    // Circle of the given radius, aspect 1; leaves the current point at the
    // centre.
    void Circle(float cx, float cy, float radius, std::optional<int> colour = {});
    // Arc from start to end, radians, counter-clockwise as seen on the
    // screen, 0 pointing right and pi/2 up; end below start wraps through 0.
    void Arc(float cx, float cy, float radius, float start, float end, std::optional<int> colour = {});

    // Fills the 4-connected region around the seed up to pixels of the
    // border colour. Nothing happens when the seed is off the screen or on
    // the border colour. Leaves the current point at the seed.
    void Fill(float x, float y, int fill_colour, int border_colour);

    // One pixel; the current point moves there.
    void SetPoint(float x, float y, std::optional<int> colour = {}) {
        current_ = {ToPixel(X(x)), ToPixel(Y(y))};
        if (Framebuffer::Contains(current_.x, current_.y)) display_.pixels.Set(current_.x, current_.y, Resolve(colour));
    }

    // The same at a whole-pixel offset from the origin.
    void SetPoint(Point at, std::optional<int> colour = {}) {
        SetPoint(static_cast<float>(at.x), static_cast<float>(at.y), colour);
    }
    void Circle(Point centre, float radius, std::optional<int> colour = {}) {
        Circle(static_cast<float>(centre.x), static_cast<float>(centre.y), radius, colour);
    }
    void Fill(Point seed, int fill_colour, int border_colour) {
        Fill(static_cast<float>(seed.x), static_cast<float>(seed.y), fill_colour, border_colour);
    }

private:
    friend class ScopedOrigin;

    int Resolve(std::optional<int> colour) const { return (colour ? *colour : ink_) & 15; }
    float X(float x) const { return origin_.x + x; }
    float Y(float y) const { return origin_.y + y; }

    Display& display_;
    Point current_{};
    int ink_ = 15;
    Origin origin_;
};

// Moves the drawing origin for the guard's lifetime, to (x, y) on the screen.
class [[nodiscard]] ScopedOrigin {
public:
    ScopedOrigin(Screen& screen, float x, float y) : screen_(screen), saved_(screen.origin_) { screen.origin_ = {x, y}; }
    ScopedOrigin(Screen& screen, Point at) : ScopedOrigin(screen, static_cast<float>(at.x), static_cast<float>(at.y)) {}
    ~ScopedOrigin() { screen_.origin_ = saved_; }
    ScopedOrigin(const ScopedOrigin&) = delete;
    ScopedOrigin& operator=(const ScopedOrigin&) = delete;

private:
    Screen& screen_;
    Origin saved_;
};

}  // namespace kanalsim

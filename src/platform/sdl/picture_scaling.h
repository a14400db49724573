#pragma once
// Where the 640 x 480 picture goes in a window and which picture pixels
// make each window pixel. Pure arithmetic, no SDL: the window applies it.

#include <cstdint>
#include <vector>

namespace kanalsim {

// Whole-number scaling only, or sharp scaling that fills the largest 4:3
// area: the picture scaled up by the largest whole number with crisp
// pixels, then smoothly to the final size, so only the pixel edges blur.
enum class Scaling { Integer, Sharp };

// The largest scale up to `requested` (at least 1) at which the picture fits
// an area of the given size.
int FittingScale(int requested, int area_width, int area_height);

// Where the picture goes in a window of the given size, centred: `scale`
// is the crisp whole-number step (the final one when width is 640 * scale;
// at least 2 before a smooth one).
// Smaller than the picture, a window shows it unscaled and cut off.
struct Placement {
    int scale = 1;
    int left = 0, top = 0;
    int width = 0, height = 0;
    bool Whole() const;  // no smoothing: width and height are scale times the picture's
    friend bool operator==(const Placement&, const Placement&) = default;
};
Placement PlacePicture(int window_width, int window_height, Scaling scaling);

// What one window column (or row) shows: picture pixel `first`, mixed with
// `second` by `weight` / 256. Whole-number steps have weight 0.
struct Tap {
    int first = 0, second = 0;
    int weight = 0;
    friend bool operator==(const Tap&, const Tap&) = default;
};
inline constexpr int kFullWeight = 256;

// The taps of `target` window pixels showing `source` picture pixels after
// a crisp step of `scale` (nearest neighbour to source * scale pixels), then
// a linear one to `target`.
std::vector<Tap> SharpTaps(int source, int target, int scale);

// a and b mixed: b's share is weight / 256, each channel of 0xAARRGGBB.
inline std::uint32_t MixArgb(std::uint32_t a, std::uint32_t b, int weight) {
    const auto channel = [&](int shift) {
        const int x = static_cast<int>((a >> shift) & 0xFFu), y = static_cast<int>((b >> shift) & 0xFFu);
        return static_cast<std::uint32_t>(x + (((y - x) * weight + kFullWeight / 2) >> 8)) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

}  // namespace kanalsim

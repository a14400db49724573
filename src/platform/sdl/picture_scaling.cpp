#include "platform/sdl/picture_scaling.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"

namespace kanalsim {

int FittingScale(int requested, int area_width, int area_height) {
    int scale = std::max(1, requested);
    while (scale > 1 && (kScreenWidth * scale > area_width || kScreenHeight * scale > area_height)) --scale;
    return scale;
}

bool Placement::Whole() const { return width == kScreenWidth * scale && height == kScreenHeight * scale; }

namespace {

Placement Centred(int window_width, int window_height, int scale, int width, int height) {
    return {scale, (window_width - width) / 2, (window_height - height) / 2, width, height};
}

}  // namespace

Placement PlacePicture(int window_width, int window_height, Scaling scaling) {
    const int scale = FittingScale(std::max(window_width / kScreenWidth, 1), window_width, window_height);
    const bool smaller = window_width < kScreenWidth || window_height < kScreenHeight;
    if (scaling == Scaling::Integer || smaller)
        return Centred(window_width, window_height, scale, kScreenWidth * scale, kScreenHeight * scale);
    // The largest 4:3 area: as wide as the window, or as its height allows.
    const int width = std::min(window_width, window_height * 4 / 3);
    const int height = std::min(window_height, (width * 3 + 2) / 4);
    // A crisp step of 1 would leave every pixel to the smooth one: below
    // twice the picture's size it is 2, so that only pixel edges blur there too.
    const bool whole = width == kScreenWidth * scale && height == kScreenHeight * scale;
    return Centred(window_width, window_height, whole ? scale : std::max(scale, 2), width, height);
}

std::vector<Tap> SharpTaps(int source, int target, int scale) {
    std::vector<Tap> taps(static_cast<std::size_t>(std::max(target, 0)));
    const int steps = source * scale;  // pixels after the crisp step
    const int last = steps - 1;
    for (int i = 0; i < target; ++i) {
        // The centre of window pixel i on the crisp picture, in its pixels.
        const double at = (i + 0.5) * steps / target - 0.5;
        const double floor = std::floor(at);
        const int near = std::clamp(static_cast<int>(floor), 0, last);
        const int far = std::clamp(static_cast<int>(floor) + 1, 0, last);
        Tap& tap = taps[static_cast<std::size_t>(i)];
        tap.first = near / scale;
        tap.second = far / scale;
        const int weight = static_cast<int>(std::lround((at - floor) * kFullWeight));
        tap.weight = tap.first == tap.second || at < 0 ? 0 : std::clamp(weight, 0, kFullWeight);
        if (tap.weight == 0) tap.second = tap.first;
    }
    return taps;
}

}  // namespace kanalsim

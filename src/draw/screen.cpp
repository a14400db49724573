#include "draw/screen.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace kanalsim {

namespace {

using i64 = std::int64_t;

// Lines with both ends in this range are exact Bresenham lines. Longer
// ones are first cut to a margin around the screen, which bends them by
// less than a pixel.
constexpr double kExactRange = 1 << 22;
constexpr double kClipMargin = 4096;

constexpr double kTwoPi = 6.283185307179586;
// Callers compute angles in single precision; this absorbs their rounding
// but stays well below the angle between neighbouring pixels of any circle
// that fits near the screen.
constexpr double kAngleTolerance = 1e-5;

bool AnyNan(std::initializer_list<float> values) {
    return std::any_of(values.begin(), values.end(), [](float v) { return std::isnan(v); });
}

bool DashBitSet(std::uint16_t dash, i64 step) { return (dash >> (15 - static_cast<int>(step & 15))) & 1; }

// A plain memset, kept out of line: where the compiler can bound the size
// (a screen row) it otherwise inlines a string store whose start-up costs
// more than the short rows of boxes and panels take to fill.
[[gnu::noinline]] void FillBytes(std::uint8_t* at, std::uint8_t value, std::size_t count) {
    std::memset(at, value, count);
}

// ---- Lines ----------------------------------------------------------------

i64 CeilDiv(i64 num, i64 den) {  // den > 0
    return num >= 0 ? (num + den - 1) / den : -((-num) / den);
}

// Axis-parallel lines, the bulk of every symbol, schematic and grid, skip
// the Bresenham set-up: solid rows are one memset, dashed ones test a bit
// per on-screen pixel. False when the line is not one of them.
bool DrawAxisLine(Framebuffer& fb, int x1, int y1, int x2, int y2, int colour, std::uint16_t dash, i64 phase) {
    const bool across = y1 == y2;
    if (!across && x1 != x2) return false;
    const int fixed = across ? y1 : x1;
    if (fixed < 0 || fixed >= (across ? kScreenHeight : kScreenWidth)) return true;
    const int from = across ? x1 : y1;
    const int to = across ? x2 : y2;
    const int size = across ? kScreenWidth : kScreenHeight;
    const int low = std::max(std::min(from, to), 0);
    const int high = std::min(std::max(from, to), size - 1);
    if (low > high) return true;
    const std::ptrdiff_t stride = across ? 1 : kScreenWidth;
    std::uint8_t* const origin = across ? fb.Row(y1) : fb.Row(0) + x1;
    const auto ink = static_cast<std::uint8_t>(colour & 15);
    if (dash == 0xFFFF) {
        if (across) {
            std::memset(origin + low, ink, static_cast<std::size_t>(high - low + 1));
        } else {
            for (int v = low; v <= high; ++v) origin[v * stride] = ink;
        }
        return true;
    }
    // The dash counts from the first end, whichever way the line runs.
    const int dir = to < from ? -1 : 1;
    for (int v = low; v <= high; ++v) {
        const i64 step = i64{dir} * (i64{v} - from);
        if (DashBitSet(dash, phase + step)) origin[v * stride] = ink;
    }
    return true;
}

// Bresenham line between whole-pixel ends, stepping only over the part whose
// major coordinate lies on the screen. `phase` is the dash step of the
// first end.
void DrawPixelLine(Framebuffer& fb, int x1, int y1, int x2, int y2, int colour, std::uint16_t dash, i64 phase) {
    if (DrawAxisLine(fb, x1, y1, x2, y2, colour, dash, phase)) return;
    const i64 dx = i64{x2} - x1;
    const i64 dy = i64{y2} - y1;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const i64 steps = x_major ? std::llabs(dx) : std::llabs(dy);
    const i64 rise = x_major ? std::llabs(dy) : std::llabs(dx);
    const i64 major0 = x_major ? x1 : y1;
    const i64 minor0 = x_major ? y1 : x1;
    const i64 major_dir = (x_major ? dx : dy) < 0 ? -1 : 1;
    const i64 minor_dir = (x_major ? dy : dx) < 0 ? -1 : 1;
    const i64 major_size = x_major ? kScreenWidth : kScreenHeight;
    const i64 minor_size = x_major ? kScreenHeight : kScreenWidth;

    auto plot = [&](i64 major, i64 minor, i64 step) {
        if (minor < 0 || minor >= minor_size || !DashBitSet(dash, phase + step)) return;
        if (x_major) {
            fb.Set(static_cast<int>(major), static_cast<int>(minor), colour);
        } else {
            fb.Set(static_cast<int>(minor), static_cast<int>(major), colour);
        }
    };
    if (steps == 0) {
        if (major0 >= 0 && major0 < major_size) plot(major0, minor0, 0);
        return;
    }

    // Steps whose major coordinate is on the screen.
    i64 first = major_dir > 0 ? -major0 : major0 - (major_size - 1);
    i64 last = major_dir > 0 ? major_size - 1 - major0 : major0;
    first = std::max<i64>(first, 0);
    last = std::min(last, steps);
    if (first > last) return;

    // Minor offset after i steps is ceil((2 rise i - steps) / (2 steps));
    // from there on the usual error term.
    i64 offset = CeilDiv(2 * rise * first - steps, 2 * steps);
    i64 error = 2 * rise * (first + 1) - steps - 2 * steps * offset;
    for (i64 i = first; i <= last; ++i) {
        plot(major0 + major_dir * i, minor0 + minor_dir * offset, i);
        if (error > 0) {
            ++offset;
            error -= 2 * steps;
        }
        error += 2 * rise;
    }
}

struct Segment {
    double x1, y1, x2, y2;
};

// Liang-Barsky clip to the screen plus margin. Returns false when nothing
// is left; `start_t` is where the new first end lies on the old segment.
bool ClipToMargin(Segment& s, double& start_t) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 + kClipMargin, kScreenWidth - 1 + kClipMargin - s.x1, s.y1 + kClipMargin,
                         kScreenHeight - 1 + kClipMargin - s.y1};
    double t0 = 0;
    double t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return false;
    s = {s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
    start_t = t0;
    return true;
}

double Finite(float v) { return std::clamp(static_cast<double>(v), -double{FLT_MAX}, double{FLT_MAX}); }

int RoundNear(double v) { return static_cast<int>(std::nearbyint(v)); }  // |v| is small here

void DrawLine(Framebuffer& fb, float x1, float y1, float x2, float y2, int colour, std::uint16_t dash) {
    if (AnyNan({x1, y1, x2, y2})) return;
    const bool near = std::fabs(x1) <= kExactRange && std::fabs(y1) <= kExactRange &&
                      std::fabs(x2) <= kExactRange && std::fabs(y2) <= kExactRange;
    if (near) {
        DrawPixelLine(fb, ToPixel(x1), ToPixel(y1), ToPixel(x2), ToPixel(y2), colour, dash, 0);
        return;
    }
    Segment s{Finite(x1), Finite(y1), Finite(x2), Finite(y2)};
    const double length = std::max(std::fabs(s.x2 - s.x1), std::fabs(s.y2 - s.y1));
    double start_t = 0;
    if (!ClipToMargin(s, start_t)) return;
    // Keep the dash running as if the line had started at its real end.
    const i64 phase = static_cast<i64>(std::fmod(std::nearbyint(start_t * length), 16.0));
    DrawPixelLine(fb, RoundNear(s.x1), RoundNear(s.y1), RoundNear(s.x2), RoundNear(s.y2), colour, dash, phase);
}

// ---- Circles --------------------------------------------------------------

// Largest y with y (y - 1) < r^2 - x^2: the row the midpoint algorithm picks
// in column x of the octant 0 <= x <= y.
i64 OctantHeight(i64 r, i64 x) {
    const i64 room = r * r - x * x;
    i64 y = static_cast<i64>((1 + std::sqrt(static_cast<double>(4 * room - 3))) / 2);
    while (y * (y - 1) >= room) --y;
    while ((y + 1) * y < room) ++y;
    return y;
}

// Last column of that octant: the largest x with x <= OctantHeight(r, x).
i64 OctantWidth(i64 r) {
    i64 x = static_cast<i64>((1 + std::sqrt(1 + 8 * static_cast<double>(r * r))) / 4);
    while (x > 0 && 2 * x * x - x >= r * r) --x;
    while (2 * (x + 1) * (x + 1) - (x + 1) < r * r) ++x;
    return x;
}

struct Octant {
    int sx, sy;
    bool swapped;  // the octant's x runs along the screen's y
};
constexpr Octant kOctants[8] = {{1, 1, false},  {1, -1, false}, {-1, 1, false}, {-1, -1, false},
                                {1, 1, true},   {1, -1, true},  {-1, 1, true},  {-1, -1, true}};

// Calls visit(x, y) for each on-screen pixel of the midpoint circle (pixels
// on octant borders more than once). Each octant is walked only over the
// columns that land on the screen, so huge circles cost no more than small.
template <class Visit>
void ForEachCirclePixel(int cx, int cy, int r, Visit visit) {
    if (r < 0) return;
    if (i64{cx} + r < 0 || i64{cx} - r >= kScreenWidth || i64{cy} + r < 0 || i64{cy} - r >= kScreenHeight) return;
    if (r == 0) {
        visit(cx, cy);
        return;
    }
    const i64 width = OctantWidth(r);
    for (const Octant& o : kOctants) {
        const i64 centre = o.swapped ? cy : cx;
        const i64 size = o.swapped ? kScreenHeight : kScreenWidth;
        const int along = o.swapped ? o.sy : o.sx;
        i64 first = along > 0 ? -centre : centre - (size - 1);
        i64 last = along > 0 ? size - 1 - centre : centre;
        first = std::max<i64>(first, 0);
        last = std::min(last, width);
        if (first > last) continue;

        i64 y = OctantHeight(r, first);
        i64 decision = (first + 1) * (first + 1) + y * y - y - i64{r} * r;
        for (i64 x = first; x <= last; ++x) {
            const i64 px = cx + o.sx * (o.swapped ? y : x);
            const i64 py = cy + o.sy * (o.swapped ? x : y);
            if (px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight) {
                visit(static_cast<int>(px), static_cast<int>(py));
            }
            if (decision < 0) {
                decision += 2 * x + 3;
            } else {
                decision += 2 * (x - y) + 5;
                --y;
            }
        }
    }
}

double NormaliseAngle(double a) {
    double r = std::fmod(a, kTwoPi);
    if (r < 0) r += kTwoPi;
    return r >= kTwoPi ? 0 : r;
}

// The directions from start counter-clockwise through sweep.
class ArcRange {
public:
    ArcRange(double start, double end)
        : start_(NormaliseAngle(start)),
          sweep_(NormaliseAngle(end - start)),
          full_(end - start >= kTwoPi - kAngleTolerance) {}

    bool Contains(double angle) const {
        if (full_) return true;
        const double from_start = NormaliseAngle(angle - start_);
        return from_start <= sweep_ + kAngleTolerance || from_start >= kTwoPi - kAngleTolerance;
    }

private:
    double start_, sweep_;
    bool full_;
};

// ---- Flood fill -----------------------------------------------------------

// Runs are found with memchr on the picture itself, so the whole-screen
// fill costs a few memset-speed passes per row.

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;

// First x in [x, end) holding `value`, or end.
int FindForward(const std::uint8_t* bytes, int x, int end, std::uint8_t value) {
    if (x >= end) return end;
    const void* hit = std::memchr(bytes + x, value, static_cast<std::size_t>(end - x));
    return hit ? static_cast<int>(static_cast<const std::uint8_t*>(hit) - bytes) : end;
}

// First x in [x, end) not holding `value`, or end; whole words at a time.
int SkipForward(const std::uint8_t* bytes, int x, int end, std::uint8_t value) {
    const std::uint64_t all = kEveryByte * value;
    for (std::uint64_t word; end - x >= 8; x += 8) {
        std::memcpy(&word, bytes + x, 8);
        if (word != all) break;
    }
    while (x < end && bytes[x] == value) ++x;
    return x;
}

// Smallest x' >= begin such that bytes[x' .. x) hold no `value`.
int ExtendBackward(const std::uint8_t* bytes, int x, int begin, std::uint8_t value) {
    constexpr std::uint64_t kLow7 = kEveryByte * 0x7F;
    for (std::uint64_t word; x - begin >= 8; x -= 8) {
        std::memcpy(&word, bytes + x - 8, 8);
        word ^= kEveryByte * value;
        const std::uint64_t zero_bytes = ~(((word & kLow7) + kLow7) | word | kLow7);
        if (zero_bytes != 0) break;
    }
    while (x > begin && bytes[x - 1] != value) --x;
    return x;
}

// A filled run [left, end) of row y.
struct FillRun {
    int y, left, end;
};

// Where to look for a run: any pixel of it, and the run it was seen from,
// which needs no second look.
struct FillSeed {
    int x, y;
    FillRun parent;
};

// Which pixels the current fill has filled: those whose stamp is the
// fill's pass number, so the stamps need clearing only when it wraps.
class FillScratch {
public:
    void Begin() {
        if (++pass_ == 0) {
            std::fill(stamps_.begin(), stamps_.end(), std::uint8_t{0});
            pass_ = 1;
        }
        stack.clear();
    }
    bool IsFilled(int x, int y) const { return Stamps(y)[x] == pass_; }
    void MarkFilled(const FillRun& run) {
        std::memset(Stamps(run.y) + run.left, pass_, static_cast<std::size_t>(run.end - run.left));
    }

    std::vector<FillSeed> stack;

private:
    std::uint8_t* Stamps(int y) { return stamps_.data() + static_cast<std::size_t>(y) * kScreenWidth; }
    const std::uint8_t* Stamps(int y) const { return stamps_.data() + static_cast<std::size_t>(y) * kScreenWidth; }

    std::vector<std::uint8_t> stamps_ = std::vector<std::uint8_t>(std::size_t{kScreenWidth} * kScreenHeight);
    std::uint8_t pass_ = 0;
};

FillScratch& SharedFillScratch() {
    thread_local FillScratch scratch;
    return scratch;
}

// Seeds each unfilled run of row y that meets [from, to). Runs are always
// filled whole, so one look at a run's first pixel tells.
void PushRuns(FillScratch& scratch, const Framebuffer& fb, int y, int from, int to, std::uint8_t border,
              const FillRun& parent) {
    const std::uint8_t* row = fb.Row(y);
    for (int x = SkipForward(row, from, to, border); x < to; x = SkipForward(row, x, to, border)) {
        if (!scratch.IsFilled(x, y)) scratch.stack.push_back({x, y, parent});
        x = FindForward(row, x, to, border);
    }
}

// Seeds the rows above and below a freshly filled run. On the row it was
// seen from, the parent run is filled already; only the overhangs remain.
void PushNeighbours(FillScratch& scratch, const Framebuffer& fb, const FillRun& run, const FillRun& parent,
                    std::uint8_t border) {
    for (int y : {run.y - 1, run.y + 1}) {
        if (y < 0 || y >= kScreenHeight) continue;
        if (y != parent.y) {
            PushRuns(scratch, fb, y, run.left, run.end, border, run);
        } else {
            PushRuns(scratch, fb, y, run.left, std::min(run.end, parent.left), border, run);
            PushRuns(scratch, fb, y, std::max(run.left, parent.end), run.end, border, run);
        }
    }
}

// Scanline fill with an explicit stack: each seed fills its whole run
// between border pixels and seeds the unfilled runs next to it.
void FloodFill(Framebuffer& fb, int seed_x, int seed_y, std::uint8_t fill, std::uint8_t border) {
    FillScratch& scratch = SharedFillScratch();
    scratch.Begin();
    scratch.stack.push_back({seed_x, seed_y, {-1, 0, 0}});
    while (!scratch.stack.empty()) {
        const FillSeed seed = scratch.stack.back();
        scratch.stack.pop_back();
        if (scratch.IsFilled(seed.x, seed.y)) continue;  // seeded twice before its fill
        std::uint8_t* row = fb.Row(seed.y);
        const FillRun run{seed.y, ExtendBackward(row, seed.x, 0, border),
                          FindForward(row, seed.x, kScreenWidth, border)};
        std::memset(row + run.left, fill, static_cast<std::size_t>(run.end - run.left));
        scratch.MarkFilled(run);
        PushNeighbours(scratch, fb, run, seed.parent, border);
    }
}

}  // namespace


void Screen::Clear() { pixels().Fill(0); }

void Screen::SetBackground(int value) { display_.palette.SetBackgroundEga(value); }

void Screen::PenLine(Point a, Point b, int colour) {
    DrawPixelLine(pixels(), a.x, a.y, b.x, b.y, colour & 15, 0xFFFF, 0);
    current_ = b;
}

void Screen::Line(float x1, float y1, float x2, float y2, std::optional<int> colour, std::uint16_t dash) {
    x1 = X(x1), y1 = Y(y1), x2 = X(x2), y2 = Y(y2);
    DrawLine(pixels(), x1, y1, x2, y2, Resolve(colour), dash);
    current_ = {ToPixel(x2), ToPixel(y2)};
}

void Screen::Box(float x1, float y1, float x2, float y2, std::optional<int> colour, std::uint16_t dash) {
    x1 = X(x1), y1 = Y(y1), x2 = X(x2), y2 = Y(y2);
    current_ = {ToPixel(x2), ToPixel(y2)};
    if (AnyNan({x1, y1, x2, y2})) return;
    // Clamping cannot move an axis-parallel side on the screen, so the
    // sides are drawn between whole pixels; corner order does not matter.
    const int left = std::min(ToPixel(x1), ToPixel(x2));
    const int right = std::max(ToPixel(x1), ToPixel(x2));
    const int top = std::min(ToPixel(y1), ToPixel(y2));
    const int bottom = std::max(ToPixel(y1), ToPixel(y2));
    const int c = Resolve(colour);
    Framebuffer& fb = pixels();
    DrawPixelLine(fb, left, top, right, top, c, dash, 0);
    DrawPixelLine(fb, right, top, right, bottom, c, dash, 0);
    DrawPixelLine(fb, right, bottom, left, bottom, c, dash, 0);
    DrawPixelLine(fb, left, bottom, left, top, c, dash, 0);
}

void Screen::FillBox(float x1, float y1, float x2, float y2, std::optional<int> colour) {
    x1 = X(x1), y1 = Y(y1), x2 = X(x2), y2 = Y(y2);
    current_ = {ToPixel(x2), ToPixel(y2)};
    if (AnyNan({x1, y1, x2, y2})) return;
    const int left = std::max(std::min(ToPixel(x1), ToPixel(x2)), 0);
    const int right = std::min(std::max(ToPixel(x1), ToPixel(x2)), kScreenWidth - 1);
    const int top = std::max(std::min(ToPixel(y1), ToPixel(y2)), 0);
    const int bottom = std::min(std::max(ToPixel(y1), ToPixel(y2)), kScreenHeight - 1);
    if (left > right || top > bottom) return;
    const auto c = static_cast<std::uint8_t>(Resolve(colour));
    if (left == 0 && right == kScreenWidth - 1) {  // whole rows lie back to back
        FillBytes(pixels().Row(top), c, static_cast<std::size_t>(bottom - top + 1) * kScreenWidth);
        return;
    }
    const auto width = static_cast<std::size_t>(right - left + 1);
    std::uint8_t* row = pixels().Row(top) + left;
    for (int y = top; y <= bottom; ++y, row += kScreenWidth) FillBytes(row, c, width);
}

void Screen::Circle(float cx, float cy, float radius, std::optional<int> colour) {
    cx = X(cx), cy = Y(cy);
    current_ = {ToPixel(cx), ToPixel(cy)};
    if (AnyNan({cx, cy, radius})) return;
    const int c = Resolve(colour);
    Framebuffer& fb = pixels();
    ForEachCirclePixel(current_.x, current_.y, ToPixel(radius), [&](int x, int y) { fb.Set(x, y, c); });
}

void Screen::Arc(float cx, float cy, float radius, float start, float end, std::optional<int> colour) {
    cx = X(cx), cy = Y(cy);
    current_ = {ToPixel(cx), ToPixel(cy)};
    if (AnyNan({cx, cy, radius}) || !std::isfinite(start) || !std::isfinite(end)) return;
    const ArcRange range(start, end);
    const int c = Resolve(colour);
    const Point centre = current_;
    Framebuffer& fb = pixels();
    ForEachCirclePixel(centre.x, centre.y, ToPixel(radius), [&](int x, int y) {
        if (range.Contains(std::atan2(static_cast<double>(centre.y - y), static_cast<double>(x - centre.x)))) fb.Set(x, y, c);
    });
}

void Screen::Fill(float x, float y, int fill_colour, int border_colour) {
    x = X(x), y = Y(y);
    current_ = {ToPixel(x), ToPixel(y)};
    if (!Framebuffer::Contains(current_.x, current_.y)) return;
    const int border = border_colour & 15;
    if (pixels().At(current_.x, current_.y) == border) return;
    FloodFill(pixels(), current_.x, current_.y, static_cast<std::uint8_t>(fill_colour & 15),
              static_cast<std::uint8_t>(border));
}


}  // namespace kanalsim

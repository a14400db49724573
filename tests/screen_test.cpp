/*
 * Draws points, lines, boxes, circles, arcs and fills through a Screen and checks which pixels of
 * its Display changed. Coordinates go in as floats and are rounded to pixels, so rounding is
 * tested first, up to infinities and NaN. Shapes are compared with hand-worked pixel sets or with
 * simple reference algorithms that ignore the screen's edges and are cut to it afterwards;
 * clipping must therefore lose pixels without moving the rest. Tests that draw several shapes
 * clear the picture between them, since Lit reports whatever has been drawn so far.
 */
#include "draw/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <queue>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace kanalsim {
namespace {

// As a float this lies slightly above pi, so quarter turns built from it miss the axes by a hair;
// arcs must light the axis pixels all the same.
constexpr float kPi = 3.1415927f;  // what callers use
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel that is not background.
PixelSet Lit(const Framebuffer& fb) {
    // The set is ordered by x, then y, which the box tests use when they look at its first and
    // last element. Drawing in colour 0 leaves no trace here.
    PixelSet lit;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (fb.At(x, y) != 0) lit.insert({x, y});
        }
    }
    return lit;
}

// Clips pixel by pixel after the shape is worked out, so the result shows what clipping inside
// Screen has to match. Pixels listed twice collapse into one.
PixelSet OnScreen(const std::vector<std::pair<int, int>>& pixels) {
    PixelSet kept;
    for (auto [x, y] : pixels) {
        if (Framebuffer::Contains(x, y)) kept.insert({x, y});
    }
    return kept;
}

// Textbook midpoint circle, unclipped.
std::vector<std::pair<int, int>> ReferenceCircle(int cx, int cy, int r) {
    if (r == 0) return {{cx, cy}};
    std::vector<std::pair<int, int>> out;
    // The sign of d tells whether the midpoint between the two candidate rows lies inside the
    // circle. For r = 3 it runs -2, 1, 2 and the octant gets (0, 3), (1, 3), (2, 2).
    long long x = 0, y = r, d = 1 - r;
    while (x <= y) {
        // Signs and the swap of x and y mirror one octant into eight. Points on the axes and
        // diagonals come out more than once, which the set in OnScreen absorbs.
        for (int sx : {-1, 1}) {
            for (int sy : {-1, 1}) {
                out.push_back({static_cast<int>(cx + sx * x), static_cast<int>(cy + sy * y)});
                out.push_back({static_cast<int>(cx + sx * y), static_cast<int>(cy + sy * x)});
            }
        }
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
    return out;
}

// Textbook major-axis Bresenham, unclipped, from the first end.
std::vector<std::pair<int, int>> ReferenceLine(int x1, int y1, int x2, int y2) {
    // For steep lines x and y trade places, so the loop below can step along x; the pixels are
    // swapped back as they are stored.
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
    std::vector<std::pair<int, int>> out;
    // Twice the minor-axis error, kept in whole numbers. The test d > 0 is strict, so a tie stays
    // on the side of the first end: from (10, 30) to (14, 32) d starts at 0, and column 11,
    // ideally at 30.5, gets row 30.
    int d = 2 * dy - dx;
    for (int i = 0, x = x1, y = y1; i <= dx; ++i, x += sx) {
        out.push_back(steep ? std::pair{y, x} : std::pair{x, y});
        if (d > 0) {
            y += sy;
            d -= 2 * dx;
        }
        d += 2 * dy;
    }
    return out;
}

// Flood fill by breadth-first search, for comparison.
void ReferenceFill(Framebuffer& fb, int x, int y, int fill, int border) {
    // Colour cannot mark a visited pixel, since pixels may have the fill colour beforehand; hence
    // separate marks. They are set when a pixel is queued, so none is queued twice.
    std::vector<bool> seen(kScreenWidth * kScreenHeight);
    std::queue<std::pair<int, int>> open;
    auto visit = [&](int px, int py) {
        if (!Framebuffer::Contains(px, py) || fb.At(px, py) == border) return;
        if (seen[static_cast<std::size_t>(py * kScreenWidth + px)]) return;
        seen[static_cast<std::size_t>(py * kScreenWidth + px)] = true;
        open.push({px, py});
    };
    // A start on the border or off the screen queues nothing and leaves the picture alone.
    visit(x, y);
    while (!open.empty()) {
        auto [px, py] = open.front();
        open.pop();
        fb.Set(px, py, fill);
        visit(px + 1, py);
        visit(px - 1, py);
        visit(px, py + 1);
        visit(px, py - 1);
    }
}

// GoogleTest builds a new fixture for each test, so ink, current point and picture do not carry
// over. The aliases further down give the groups their own suite names on this one class.
class ScreenFixture : public ::testing::Test {
protected:
    Framebuffer& fb() { return display_->pixels; }

    // Must stay above screen: members are built in order of declaration, and screen is built on
    // this display.
    std::unique_ptr<Display> display_ = std::make_unique<Display>();
    Screen screen{*display_};
};

// ---- Palette ----------------------------------------------------------------

TEST(Palette, VgaTable) {
    const struct {
        int index;
        Rgb rgb;
    } cases[] = {
        {0, {0x00, 0x00, 0x00}},  {1, {0x00, 0x00, 0xAA}},  {6, {0xAA, 0x55, 0x00}},
        {7, {0xAA, 0xAA, 0xAA}},  {8, {0x55, 0x55, 0x55}},  {12, {0xFF, 0x55, 0x55}},
        {15, {0xFF, 0xFF, 0xFF}}, {22, {0xAA, 0x55, 0x00}}, {63, {0xFF, 0xFF, 0xFF}},
    };
    // The last two cases lie past the table and wrap by 16: 22 gives entry 6 and 63 gives entry
    // 15.
    for (const auto& c : cases) EXPECT_EQ(VgaColour(c.index), c.rgb) << c.index;
}

TEST(Palette, EgaColours) {
    const struct {
        int value;
        Rgb rgb;
    } cases[] = {
        {0, {0x00, 0x00, 0x00}},   {1, {0x00, 0x00, 0xAA}},   {7, {0xAA, 0xAA, 0xAA}},
        {20, {0xAA, 0x55, 0x00}},  {56, {0x55, 0x55, 0x55}},  {57, {0x55, 0x55, 0xFF}},
        {63, {0xFF, 0xFF, 0xFF}},  {64, {0x00, 0x00, 0x00}},  {64 + 57, {0x55, 0x55, 0xFF}},
        {640 + 7, {0xAA, 0xAA, 0xAA}},
    };
    // Bits 0 to 2 add 0xAA to blue, green and red, bits 3 to 5 add 0x55 in the same order. 20 = 16
    // + 4 is thus red 0xAA and green 0x55. Higher bits are ignored: 640 + 7 = 10 x 64 + 7 looks
    // like 7.
    for (const auto& c : cases) EXPECT_EQ(EgaColour(c.value), c.rgb) << c.value;
}

TEST(Palette, BackgroundChangesOnlyEntryZero) {
    Palette palette;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(palette[i], VgaColour(i)) << i;
    palette.SetBackgroundEga(57);
    EXPECT_EQ(palette[0], EgaColour(57));
    // Indices wrap by 16 here too, so 16 must follow the change made to entry 0.
    EXPECT_EQ(palette[16], EgaColour(57));
    for (int i = 1; i < 16; ++i) EXPECT_EQ(palette[i], VgaColour(i)) << i;
}

// ---- Pixels, ink and background -------------------------------------------

TEST(ScreenPixel, NearestPixelTiesToEven) {
    const std::pair<float, int> cases[] = {
        {0.0f, 0},   {0.49f, 0}, {0.5f, 0},   {0.51f, 1},   {1.5f, 2},     {2.5f, 2},
        {-0.5f, 0},  {-1.5f, -2}, {-2.5f, -2}, {639.4f, 639}, {639.5f, 640}, {-0.51f, -1},
    };
    // A tie goes to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2. 639.5 becomes 640
    // and so falls off the right edge.
    for (auto [v, expected] : cases) EXPECT_EQ(ToPixel(v), expected) << v;
}

// Halves and their neighbours at every magnitude up to where floats hold
// no fraction: rounding must agree with the library's ties to even.
TEST(ScreenPixel, RoundingAgreesWithNearbyintAtEveryMagnitude) {
    for (float base = 0.25f; base < 3.0e7f; base *= 1.37f) {
        const float whole = std::floor(base);
        for (float v : {whole + 0.5f, whole + 1.5f, base}) {
            // The floats directly below and above a half must go to their own sides, which shows
            // any rounding done inside the conversion itself.
            for (float w : {std::nextafter(v, -kInf), v, std::nextafter(v, kInf)}) {
                for (float signed_w : {w, -w}) {
                    // ToPixel is expected to stop at 2^24 = 16777216 either way, so 2e7 gives
                    // 16777216. The reference has to be limited likewise.
                    const float clamped = std::clamp(signed_w, -16777216.0f, 16777216.0f);
                    EXPECT_EQ(ToPixel(signed_w), static_cast<int>(std::nearbyint(clamped))) << signed_w;
                }
            }
        }
    }
    const std::pair<float, int> edges[] = {
        {8388607.5f, 8388608}, {-8388607.5f, -8388608}, {4194304.5f, 4194304}, {4194305.5f, 4194306},
        {8388609.0f, 8388609}, {16777216.0f, 16777216}, {-0.49999997f, 0},     {0.49999997f, 0},
    };
    // These defeat the shortcut of adding 0.5 and cutting off. In float arithmetic 0.49999997 +
    // 0.5 becomes 1, and 8388609 + 0.5 becomes 8388610, as floats have no fractions from 2^23 up.
    for (auto [v, expected] : edges) EXPECT_EQ(ToPixel(v), expected) << v;
}

TEST(ScreenPixel, HugeAndNonFiniteStayOffScreenWithoutOverflow) {
    for (float v : {1e9f, 1e30f, kInf, std::numeric_limits<float>::max()}) {
        EXPECT_GE(ToPixel(v), kScreenWidth) << v;
        // Limits of an eighth of the int range leave room for line arithmetic: two coordinates
        // then differ by at most a quarter of it, and twice that still fits.
        EXPECT_LE(ToPixel(v), INT_MAX / 8) << v;
        EXPECT_LT(ToPixel(-v), 0) << v;
        EXPECT_GE(ToPixel(-v), INT_MIN / 8) << v;
    }
    const int nan = ToPixel(kNan);
    EXPECT_FALSE(Framebuffer::Contains(nan, nan));
    // The x value alone must be off the screen, or a NaN in one coordinate would draw on an edge.
    EXPECT_FALSE(Framebuffer::Contains(nan, 0));
}

using ScreenInk = ScreenFixture;

TEST_F(ScreenInk, LowFourBitsPickTheColour) {
    screen.SetPoint(1, 1);
    EXPECT_EQ(fb().At(1, 1), 15) << "default main ink";
    // 18 = 16 + 2, so colour 2 is drawn. This ink serves calls without a colour; the 63 passed
    // below applies to its own call and is cut to 15.
    screen.SetInk(18);
    screen.SetPoint(2, 1);
    EXPECT_EQ(fb().At(2, 1), 2);
    screen.SetPoint(3, 1, 63);
    EXPECT_EQ(fb().At(3, 1), 15);
    screen.FillBox(10, 10, 20, 20, 63);
    EXPECT_EQ(fb().At(15, 15), 15);
    EXPECT_EQ(screen.CurrentPoint(), (Point{20, 20}));
}

TEST_F(ScreenInk, SetPointRoundsAndMovesCurrentPoint) {
    screen.SetPoint(10.5f, 20.6f, 4);
    EXPECT_EQ(fb().At(10, 21), 4);
    EXPECT_EQ(screen.CurrentPoint(), (Point{10, 21}));
    screen.SetPoint(-5, 700, 4);
    EXPECT_EQ(screen.CurrentPoint(), (Point{-5, 700}));
    // The second point lies off the screen: it moves the current point but lights nothing.
    EXPECT_EQ(Lit(fb()).size(), 1u);
}

TEST_F(ScreenInk, ClearAndBackground) {
    screen.FillBox(0, 0, 639, 479, 9);
    screen.Clear();
    EXPECT_TRUE(Lit(fb()).empty());
    screen.SetBackground(57);
    EXPECT_EQ(display_->palette[0], EgaColour(57));
    EXPECT_EQ(display_->palette[9], VgaColour(9));
    EXPECT_TRUE(Lit(fb()).empty()) << "background is a palette change, not a repaint";
}

// ---- Lines ------------------------------------------------------------------

using ScreenLine = ScreenFixture;

TEST_F(ScreenLine, KnownPixelsAndTies) {
    // Exact slope 2/5 and a slope of 1/2 with ties at every other column.
    screen.Line(10, 10, 15, 12, 1);
    // Ideal rows at columns 11 and 13 are 30.5 and 31.5; the expected pixels stay at 30 and 31,
    // nearer the first end.
    screen.Line(10, 30, 14, 32, 1);
    const PixelSet expected = {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12},
                               {10, 30}, {11, 30}, {12, 31}, {13, 31}, {14, 32}};
    EXPECT_EQ(Lit(fb()), expected);
}

TEST_F(ScreenLine, EveryOctantHitsBothEndsOnePixelPerStep) {
    // A fixed seed gives the same sequence of random numbers on each run, so a failing line can be
    // found again.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x_of(0, kScreenWidth - 1), y_of(0, kScreenHeight - 1);
    for (int n = 0; n < 60; ++n) {
        const int x1 = x_of(random), y1 = y_of(random), x2 = x_of(random), y2 = y_of(random);
        screen.Clear();
        screen.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
        EXPECT_EQ(screen.CurrentPoint(), (Point{x2, y2}));
        const PixelSet lit = Lit(fb());
        EXPECT_TRUE(lit.count({x1, y1}) && lit.count({x2, y2})) << x1 << "," << y1 << " " << x2 << "," << y2;

        const bool x_major = std::abs(x2 - x1) >= std::abs(y2 - y1);
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        // Both ends on one pixel: the divisions below would be by zero.
        if (steps == 0) continue;
        ASSERT_EQ(lit.size(), static_cast<std::size_t>(steps + 1)) << x1 << "," << y1 << " " << x2 << "," << y2;
        std::set<int> majors;
        for (auto [x, y] : lit) {
            majors.insert(x_major ? x : y);
            // Distance from the ideal line along the minor axis.
            const double off = x_major ? y - (y1 + double(y2 - y1) * (x - x1) / (x2 - x1))
                                       : x - (x1 + double(x2 - x1) * (y - y1) / (y2 - y1));
            // Half a pixel is allowed, not just less, because a tie is exactly that far from
            // either row.
            EXPECT_LE(std::fabs(off), 0.5) << x << "," << y;
        }
        EXPECT_EQ(majors.size(), lit.size()) << "one pixel per step";
    }
}

TEST_F(ScreenLine, SinglePointAndRoundedEnds) {
    // Both ends round to (100, 51), so the line is one pixel long.
    screen.Line(100.4f, 50.6f, 99.6f, 51.4f, 3);
    EXPECT_EQ(Lit(fb()), (PixelSet{{100, 51}}));
    EXPECT_EQ(screen.CurrentPoint(), (Point{100, 51}));
}

TEST_F(ScreenLine, DashGroupsStartAtTheFirstEnd) {
    // The pattern is read from its highest bit: 0xF0F0 gives four pixels on, four off. The second
    // line runs right to left, so its groups count from x = 41.
    screen.Line(10, 5, 41, 5, 2, 0xF0F0);
    screen.Line(41, 9, 10, 9, 2, 0xF0F0);
    for (int x = 10; x <= 41; ++x) {
        EXPECT_EQ(fb().At(x, 5), (x - 10) / 4 % 2 == 0 ? 2 : 0) << x;
        EXPECT_EQ(fb().At(x, 9), (41 - x) / 4 % 2 == 0 ? 2 : 0) << x;
    }
}

TEST_F(ScreenLine, DashRestartsWithEachCallAndKeepsPixelsUnderZeroBits) {
    screen.FillBox(0, 0, 639, 0, 6);
    screen.Line(0, 0, 5, 0, 1, 0x8888);
    // The pattern starts again at x = 6, lighting 6 and 10. Had it run on from the line before,
    // the next lit pixel would be 8.
    screen.Line(6, 0, 11, 0, 1, 0x8888);
    const int expected[12] = {1, 6, 6, 6, 1, 6, 1, 6, 6, 6, 1, 6};
    for (int x = 0; x < 12; ++x) EXPECT_EQ(fb().At(x, 0), expected[x]) << x;
}

// Upright and level lines, either way round and running off the screen:
// each pixel takes the pattern bit of its distance from the first end.
TEST_F(ScreenLine, DashCountsFromTheFirstEndOnUprightAndLevelLinesOffTheScreen) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {5, -7, 5, 40},      {5, 40, 5, -7},        {600, 470, 600, 495}, {600, 495, 600, 470},
        {-9, 3, 30, 3},      {30, 3, -9, 3},        {630, 7, 650, 7},     {650, 7, 630, 7},
        {20, 20, 20, 20},
    };
    const std::uint16_t dash = 0xE4C1;  // no two groups alike
    for (const Case& c : cases) {
        screen.Clear();
        screen.Line(static_cast<float>(c.x1), static_cast<float>(c.y1), static_cast<float>(c.x2),
                    static_cast<float>(c.y2), 7, dash);
        PixelSet expected;
        const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        for (int i = 0; i <= steps; ++i) {
            const int x = c.x1 + (c.x2 > c.x1 ? i : c.x2 < c.x1 ? -i : 0);
            const int y = c.y1 + (c.y2 > c.y1 ? i : c.y2 < c.y1 ? -i : 0);
            // Step i takes bit 15 - i % 16, and steps off the screen count as well. From (5, -7)
            // downwards, y = 0 is step 7 and stays dark, y = 1 is step 8 and is lit.
            if (Framebuffer::Contains(x, y) && ((dash >> (15 - i % 16)) & 1)) expected.insert({x, y});
        }
        EXPECT_EQ(Lit(fb()), expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(ScreenLine, DashRepeatsEverySixteenPixelsAlongSteepLines) {
    screen.Line(300, 10, 303, 60, 1, 0xAAAA);
    const PixelSet lit = Lit(fb());
    for (auto [x, y] : lit) EXPECT_EQ((y - 10) % 2, 0) << y;
    // 51 pixels, one for each row, of which the even steps 0 to 50 are lit: 26.
    EXPECT_EQ(lit.size(), 26u);
}

// ---- Boxes ------------------------------------------------------------------

using ScreenBox = ScreenFixture;

TEST_F(ScreenBox, OutlineOnlyAndAnyCornerOrder) {
    screen.Box(10, 20, 30, 25, 4);
    const Framebuffer first = fb();
    // Two rows of 21 and two columns of 4 between them, 50 in all; the corners count once.
    EXPECT_EQ(Lit(first).size(), 2u * 21 + 2u * 4);
    for (int x = 10; x <= 30; ++x) EXPECT_TRUE(first.At(x, 20) == 4 && first.At(x, 25) == 4) << x;
    for (int y = 20; y <= 25; ++y) EXPECT_TRUE(first.At(10, y) == 4 && first.At(30, y) == 4) << y;
    EXPECT_EQ(first.At(20, 22), 0);

    const float corners[][4] = {{30, 25, 10, 20}, {10, 25, 30, 20}, {30, 20, 10, 25}};
    for (const auto& c : corners) {
        screen.Clear();
        // Dashes make the drawing direction visible. On the 21-pixel top and bottom sides 0xCCCC
        // lights the second pixel from the starting end but not the second from the other, so
        // corner order must not turn a side round.
        screen.Box(c[0], c[1], c[2], c[3], 4, 0xCCCC);
        // Has to be a copy, since fb() refers to the live picture that the next Clear wipes.
        const Framebuffer dashed = fb();
        screen.Clear();
        screen.Box(10, 20, 30, 25, 4, 0xCCCC);
        EXPECT_TRUE(fb() == dashed) << c[0] << "," << c[1];
        EXPECT_EQ(screen.CurrentPoint(), (Point{30, 25}));
    }
}

TEST_F(ScreenBox, DashStartsAnewOnEachSide) {
    // Sides shorter than the 16-pixel pattern: only each side's first pixel.
    screen.Box(50, 60, 62, 70, 1, 0x8000);
    // With one lit pixel per side, four lit corners mean that the sides start at four different
    // corners.
    EXPECT_EQ(Lit(fb()), (PixelSet{{50, 60}, {62, 60}, {62, 70}, {50, 70}}));
}

TEST_F(ScreenBox, FilledBoxCoversTheInterior) {
    screen.FillBox(30, 25, 10, 20, 5);
    const PixelSet lit = Lit(fb());
    EXPECT_EQ(lit.size(), 21u * 6);
    EXPECT_EQ(*lit.begin(), (std::pair{10, 20}));
    EXPECT_EQ(*lit.rbegin(), (std::pair{30, 25}));
    // The current point is the second corner as given, not the lower right one.
    EXPECT_EQ(screen.CurrentPoint(), (Point{10, 20}));
}

// ---- Circles and arcs -------------------------------------------------------

using ScreenCircle = ScreenFixture;

TEST_F(ScreenCircle, AxisPixelsAndWithinRadius) {
    for (int r : {1, 2, 5, 37, 100, 239}) {
        screen.Clear();
        screen.Circle(320, 240, static_cast<float>(r), 7);
        EXPECT_EQ(screen.CurrentPoint(), (Point{320, 240}));
        const PixelSet lit = Lit(fb());
        for (auto p : {std::pair{320 + r, 240}, {320 - r, 240}, {320, 240 + r}, {320, 240 - r}}) {
            EXPECT_TRUE(lit.count(p)) << "r " << r << " at " << p.first << "," << p.second;
        }
        for (auto [x, y] : lit) {
            EXPECT_LE(std::max(std::abs(x - 320), std::abs(y - 240)), r);
            EXPECT_LT(std::fabs(std::hypot(x - 320, y - 240) - r), 0.5) << "r " << r;
        }
    }
}

TEST_F(ScreenCircle, RadiusZeroIsOnePixel) {
    // The radius is rounded like a coordinate, so 0.3 becomes 0.
    screen.Circle(5.2f, 6.8f, 0.3f, 2);
    EXPECT_EQ(Lit(fb()), (PixelSet{{5, 7}}));
}

TEST_F(ScreenCircle, SameAsMidpointCircleAlsoWhenClipped) {
    const struct {
        int cx, cy, r;
    } cases[] = {
        {320, 240, 3},   {320, 240, 50},  {100, 100, 150}, {0, 0, 40},     {639, 479, 77},
        {-30, 240, 45},  {320, -200, 230}, {700, 300, 90}, {320, 240, 400}, {-900, 200, 1240},
        {320, 2000, 1900},
    };
    // Some centres lie far outside with a piece of the rim still visible: -900 + 1240 puts the
    // right end at x = 340, 2000 - 1900 the top at y = 100. Radius 400 about (320, 240) passes
    // exactly through the corner (0, 0).
    for (const auto& c : cases) {
        screen.Clear();
        screen.Circle(static_cast<float>(c.cx), static_cast<float>(c.cy), static_cast<float>(c.r));
        EXPECT_EQ(Lit(fb()), OnScreen(ReferenceCircle(c.cx, c.cy, c.r))) << c.cx << "," << c.cy << " r " << c.r;
    }
    for (int r = 0; r <= 40; ++r) {
        screen.Clear();
        screen.Circle(200, 200, static_cast<float>(r));
        EXPECT_EQ(Lit(fb()), OnScreen(ReferenceCircle(200, 200, r))) << "r " << r;
    }
}

TEST_F(ScreenCircle, HugeCircleThroughTheScreen) {
    // Centre a million pixels to the left, right axis pixel at (320, 240).
    screen.Circle(-1e6f, 240, 1e6f + 320, 3);
    EXPECT_EQ(fb().At(320, 240), 3);
    EXPECT_EQ(Lit(fb()), OnScreen(ReferenceCircle(-1000000, 240, 1000320)));
}

using ScreenArc = ScreenFixture;

struct Quarter {
    float start, end;
    // Angles run anticlockwise from the right while y grows downwards, so 0 to pi/2 is the upper
    // right quarter with sy = -1.
    int sx, sy;  // quadrant sign on the screen
};
// The last quarter ends at 0, below its start, which makes the arc run on through a full turn.
const Quarter kQuarters[] = {
    {0, kPi / 2, 1, -1},
    {kPi / 2, kPi, -1, -1},
    {kPi, 3 * kPi / 2, -1, 1},
    {3 * kPi / 2, 0, 1, 1},
};

TEST_F(ScreenArc, QuarterStaysInItsQuadrantWithBothAxisPixels) {
    const int cx = 300, cy = 200;
    for (int r : {1, 4, 30, 150}) {
        for (const Quarter& q : kQuarters) {
            screen.Clear();
            screen.Arc(cx, cy, static_cast<float>(r), q.start, q.end, 9);
            const PixelSet lit = Lit(fb());
            EXPECT_TRUE(lit.count({cx + q.sx * r, cy})) << "r " << r << " from " << q.start;
            EXPECT_TRUE(lit.count({cx, cy + q.sy * r})) << "r " << r << " from " << q.start;
            for (auto [x, y] : lit) {
                // The product is 0 on the axis itself, which both neighbouring quarters may light.
                EXPECT_GE((x - cx) * q.sx, 0) << x << "," << y << " from " << q.start;
                EXPECT_GE((y - cy) * q.sy, 0) << x << "," << y << " from " << q.start;
            }
            EXPECT_EQ(screen.CurrentPoint(), (Point{cx, cy}));
        }
    }
}

TEST_F(ScreenArc, FourQuartersMakeTheFullCircle) {
    Display circle;
    for (int r = 0; r <= 120; r += 3) {
        screen.Clear();
        // Neighbouring quarters share their axis pixels, so the union must have neither gaps nor
        // extra pixels. Radius 0 is included, where each quarter is the centre pixel.
        for (const Quarter& q : kQuarters) screen.Arc(320, 240, static_cast<float>(r), q.start, q.end);
        circle.pixels.Fill(0);
        Screen(circle).Circle(320, 240, static_cast<float>(r));
        EXPECT_TRUE(fb() == circle.pixels) << "r " << r;
    }
}

TEST_F(ScreenArc, FullTurnsAndWrapAround) {
    Display expected;
    Screen reference(expected);
    reference.Circle(320, 240, 60);
    // Start and end point the same way, as they would for an empty arc; a whole turn between them
    // must give the full circle.
    screen.Arc(320, 240, 60, 0, 2 * kPi);
    EXPECT_TRUE(fb() == expected.pixels) << "0 .. 2pi";
    screen.Clear();
    screen.Arc(320, 240, 60, kPi, 3 * kPi);
    EXPECT_TRUE(fb() == expected.pixels) << "pi .. 3pi";

    // Lower right quarter three ways: through 0, up to 2pi, shifted by a turn.
    expected.pixels.Fill(0);
    reference.Arc(320, 240, 60, 3 * kPi / 2, 0);
    for (auto [start, end] : {std::pair{3 * kPi / 2, 2 * kPi}, {-kPi / 2, 0.0f}, {7 * kPi / 2, 4 * kPi}}) {
        screen.Clear();
        screen.Arc(320, 240, 60, start, end);
        EXPECT_TRUE(fb() == expected.pixels) << start << " .. " << end;
    }
}

TEST_F(ScreenArc, WrappingArcCoversEverythingButTheGap) {
    // From 7pi/4 round through 0 to pi/4: the right-hand side only.
    screen.Arc(320, 240, 50, 7 * kPi / 4, kPi / 4);
    const PixelSet lit = Lit(fb());
    EXPECT_TRUE(lit.count({370, 240}));
    // The diagonals bound the arc, with one pixel of slack for rounding at its ends. The count
    // below rules out a broken arc: about 2 x 50 x sin 45° = 71 rows are crossed.
    for (auto [x, y] : lit) EXPECT_GE(x - 320, std::abs(y - 240) - 1) << x << "," << y;
    EXPECT_GT(lit.size(), 60u);
}

// ---- Flood fill -------------------------------------------------------------

using ScreenFill = ScreenFixture;

TEST_F(ScreenFill, StopsAtBoxOutline) {
    screen.Box(100, 100, 200, 150, 4);
    screen.Fill(150, 120, 2, 4);
    EXPECT_EQ(screen.CurrentPoint(), (Point{150, 120}));
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool on_border = (x >= 100 && x <= 200 && (y == 100 || y == 150)) ||
                                   (y >= 100 && y <= 150 && (x == 100 || x == 200));
            const bool inside = x > 100 && x < 200 && y > 100 && y < 150;
            ASSERT_EQ(fb().At(x, y), on_border ? 4 : inside ? 2 : 0) << x << "," << y;
        }
    }
}

TEST_F(ScreenFill, LeaksThroughAOnePixelGap) {
    screen.Box(100, 100, 200, 150, 4);
    // Erases one pixel of the right side, through which the fill must reach the corners of the
    // screen.
    screen.SetPoint(200, 130, 0);
    screen.Fill(150, 120, 2, 4);
    EXPECT_EQ(fb().At(0, 0), 2);
    EXPECT_EQ(fb().At(639, 479), 2);
    EXPECT_EQ(fb().At(200, 130), 2);
}

TEST_F(ScreenFill, PassesThroughPixelsAlreadyInTheFillColour) {
    screen.Box(100, 100, 200, 150, 4);
    screen.Line(150, 101, 150, 149, 2);   // splits the inside in fill colour
    screen.Box(170, 110, 190, 140, 2);    // a ring in fill colour
    screen.SetPoint(180, 125, 5);         // something to find behind it
    // Border colour 4 is the one thing that stops a fill. A fill that took its own colour for
    // visited ground would halt at the line and the ring.
    screen.Fill(120, 120, 2, 4);
    EXPECT_EQ(fb().At(160, 120), 2) << "right of the line";
    EXPECT_EQ(fb().At(180, 125), 2) << "inside the ring";
    EXPECT_EQ(fb().At(90, 90), 0) << "outside the border";
}

TEST_F(ScreenFill, NothingHappensOnBorderOrOffScreen) {
    screen.Box(100, 100, 200, 150, 4);
    const Framebuffer before = fb();
    screen.Fill(100, 120, 2, 4);
    EXPECT_EQ(screen.CurrentPoint(), (Point{100, 120}));
    // 4 + 16 * 3 = 52 has the low bits of 4. Compared in full it would differ from the border
    // pixel at the start, and the fill would spread.
    screen.Fill(100, 120, 2, 4 + 16 * 3);  // border compared by its low bits
    for (auto [x, y] : {std::pair{-1.0f, 10.0f}, {640, 10}, {10, -1}, {10, 480}, {kNan, 10}, {1e30f, 1e30f}}) {
        screen.Fill(x, y, 2, 4);
    }
    EXPECT_TRUE(fb() == before);
}

TEST_F(ScreenFill, SameAsBreadthFirstFillOnNoise) {
    std::mt19937 random(11);
    // Percentage of border pixels. Below roughly 41 the open pixels tend to join up across the
    // screen, above it they tend to break into pockets with winding edges.
    for (int density : {30, 45, 55}) {
        std::uniform_int_distribution<int> percent(0, 99);
        Display expected;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                // Colours 0 to 2 include the fill colour 1, so the fill also meets pixels that
                // look done.
                const int colour = percent(random) < density ? 4 : percent(random) % 3;
                fb().Set(x, y, colour);
                expected.pixels.Set(x, y, colour);
            }
        }
        int sx = 320, sy = 240;
        while (fb().At(sx, sy) == 4) ++sx;
        screen.Fill(static_cast<float>(sx), static_cast<float>(sy), 1, 4);
        ReferenceFill(expected.pixels, sx, sy, 1, 4);
        EXPECT_TRUE(fb() == expected.pixels) << "density " << density;
    }
}

TEST_F(ScreenFill, WholeEmptyScreenAndFillInTheBorderColour) {
    // 3 + 16 is cut to colour 3, which the loop below expects everywhere.
    screen.Fill(0, 0, 3 + 16, 4);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(fb().At(x, y), 3);
    }
    screen.Box(10, 10, 50, 50, 4);
    screen.Fill(30, 30, 4, 4);  // must terminate though filled pixels turn into border
    EXPECT_EQ(fb().At(30, 30), 4);
    EXPECT_EQ(fb().At(60, 60), 3);
}

TEST_F(ScreenFill, StillCorrectAfterTheVisitedMarksWrap) {
    // A region filled once, then 2^16 - 1 other fills, then the region
    // again: a 16-bit pass counter is back at the same value by then.
    screen.Box(0, 0, 2, 2, 4);
    screen.Box(100, 100, 200, 150, 4);
    screen.Fill(150, 120, 5, 4);
    // With the fill before the loop this makes 65536, so the next one has the same number modulo
    // 2^16. Stale marks would then make the large box look visited and leave it in colour 5.
    for (int i = 0; i < 65535; ++i) screen.Fill(1, 1, i % 2 ? 1 : 2, 4);
    screen.Fill(150, 120, 6, 4);
    EXPECT_EQ(fb().At(101, 101), 6);
    EXPECT_EQ(fb().At(150, 120), 6);
    EXPECT_EQ(fb().At(199, 149), 6);
    EXPECT_EQ(fb().At(300, 300), 0);
}

// ---- Clipping ---------------------------------------------------------------

using ScreenClip = ScreenFixture;

TEST_F(ScreenClip, LinesPartlyOffScreenKeepTheirPixels) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> x_of(-3000, 3640), y_of(-3000, 3480);
    for (int n = 0; n < 40; ++n) {
        const int x1 = x_of(random), y1 = y_of(random), x2 = x_of(random), y2 = y_of(random);
        screen.Clear();
        screen.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
        // Working out the entry point with rounding would shift pixels by one somewhere; the whole
        // visible part must equal the unclipped line.
        EXPECT_EQ(Lit(fb()), OnScreen(ReferenceLine(x1, y1, x2, y2))) << x1 << "," << y1 << " " << x2 << "," << y2;
    }
    screen.Clear();
    screen.Line(-100, 240, 700, 240);
    EXPECT_EQ(Lit(fb()).size(), 640u);
}

TEST_F(ScreenClip, FarEndsAreCutWithoutBendingTheLine) {
    screen.Line(-1e7f, -1e7f, 1e7f, 1e7f, 1);
    PixelSet diagonal;
    for (int k = 0; k < kScreenHeight; ++k) diagonal.insert({k, k});
    EXPECT_EQ(Lit(fb()), diagonal);
    EXPECT_EQ(screen.CurrentPoint(), (Point{ToPixel(1e7f), ToPixel(1e7f)}));

    screen.Clear();
    // Both far coordinates exceed 2^24. Limiting each by itself would make them equal and turn the
    // slope towards 1, so the line has to be shortened along its own direction.
    screen.Line(320, 240, 1e9f, 240 + 5e8f, 1);  // slope 1/2 to a far end
    const PixelSet lit = Lit(fb());
    EXPECT_EQ(lit.size(), 320u);
    // Twice the row offset may differ from the column offset by 1, which is half a pixel.
    for (auto [x, y] : lit) EXPECT_LE(std::abs(2 * (y - 240) - (x - 320)), 1) << x << "," << y;

    screen.Clear();
    screen.Line(320, 100, kInf, 100, 1);
    EXPECT_EQ(Lit(fb()).size(), 320u);
}

TEST_F(ScreenClip, DashKeepsItsPhaseFromAFarFirstEnd) {
    // The first cut off, the other shortened before drawing; x = 0 is
    // step 4 (mod 16) of each, in the middle of the pattern.
    for (int start : {-16004, -10000004}) {
        screen.Clear();
        screen.Line(static_cast<float>(start), 5, 639, 5, 1, 0xF0F0);
        for (int x = 0; x < kScreenWidth; ++x) {
            // 16004 = 16 x 1000 + 4 and 10000004 = 16 x 625000 + 4, so x = 0 to 3 fall in a dark
            // group and x = 4 begins a lit one.
            ASSERT_EQ(fb().At(x, 5), (x - start) / 4 % 2 == 0 ? 1 : 0) << start << " " << x;
        }
    }
}

TEST_F(ScreenClip, BoxesPartlyOffScreen) {
    screen.Box(-10, -10, 100, 100, 1);
    PixelSet expected;
    // The left and top sides are at -10; what remains is the right and bottom sides, meeting at
    // (100, 100).
    for (int k = 0; k <= 100; ++k) {
        expected.insert({k, 100});
        expected.insert({100, k});
    }
    EXPECT_EQ(Lit(fb()), expected);

    screen.Clear();
    screen.Box(-1e30f, -1e30f, 1e30f, 1e30f, 1);
    // The four sides of the outline lie beyond the edges, while the filled box with such corners
    // covers the whole screen.
    EXPECT_TRUE(Lit(fb()).empty());
    screen.FillBox(-1e30f, 1e30f, 1e30f, -kInf, 1);
    EXPECT_EQ(Lit(fb()).size(), std::size_t{kScreenWidth} * kScreenHeight);
    screen.Clear();
    screen.FillBox(600, 400, 700, 500, 1);
    // Columns 600 to 639 and rows 400 to 479 remain.
    EXPECT_EQ(Lit(fb()).size(), 40u * 80);
    screen.Clear();
    screen.FillBox(-5, 10, 700, 12, 1);  // full rows
    const PixelSet rows = Lit(fb());
    EXPECT_EQ(rows.size(), 3u * kScreenWidth);
    // By the set's order the first pixel is the top one of column 0 and the last the bottom one of
    // column 639.
    EXPECT_EQ(rows.begin()->second, 10);
    EXPECT_EQ(rows.rbegin()->second, 12);
}

TEST_F(ScreenClip, NanDrawsNothingAndHugeValuesTerminate) {
    screen.Line(kNan, 10, 100, 100);
    screen.Line(10, 10, 100, kNan);
    screen.Box(kNan, 10, 100, 100);
    screen.FillBox(10, 10, kNan, 100);
    screen.Circle(kNan, 240, 10);
    screen.Circle(320, 240, kNan);
    screen.Arc(320, 240, 10, kNan, 1);
    // An angle without a finite value draws nothing, just as a NaN coordinate does.
    screen.Arc(320, 240, 10, 0, kInf);
    screen.SetPoint(kNan, kNan);
    EXPECT_TRUE(Lit(fb()).empty());
    EXPECT_FALSE(Framebuffer::Contains(screen.CurrentPoint().x, screen.CurrentPoint().y));

    // Off the screen entirely, but each must return quickly and stay in bounds.
    screen.Circle(320, 240, 1e30f);
    screen.Circle(320, 240, kInf);
    // The centre is on the screen, but the rim is a thousand million pixels away. Walking it pixel
    // by pixel would take far too long.
    screen.Arc(320, 240, 1e9f, 0, kPi);
    screen.Circle(-1e30f, 1e30f, 1e30f);
    screen.Line(-kInf, -kInf, kInf, -kInf);
    screen.Line(1e30f, 1e30f, 2e30f, -1e30f);
    EXPECT_TRUE(Lit(fb()).empty());
    screen.Line(-kInf, kInf, kInf, -kInf);  // direction undefined: anything, but safely
}

}  // namespace
}  // namespace kanalsim

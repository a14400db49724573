// The oscillogram panel: its grid for every supply voltage, the levels,
// swings and display gain of each circuit family, the phase of the two
// traces, and designs whose numbers are zero, negative, huge or undefined.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "design/picture_format.h"
#include "support/probe.h"
#include "support/text_probe.h"
#include "support/views_fixture.h"
#include "ui/program.h"
#include "views/frequency_response.h"
#include "views/oscillograms.h"

namespace kanalsim {
namespace {

using enum FontId;

const PixelArea kPlot = Corners(458, 186, 608, 286);
const PixelArea kFrequencyPlot = Corners(459, 340, 607, 438);

// Rows of the panel between its frame lines that hold a grid line: its
// dots set the even x from 458 on, so x 462, off the vertical lines.
std::vector<int> DottedRows(const Framebuffer& pixels, int ink, int top, int bottom) {
    std::vector<int> rows;
    for (int y = bottom - 1; y > top; --y)
        if (pixels.At(462, y) == (ink & 15)) rows.push_back(y);
    return rows;
}

DesignRecord WithSupply(float UB) {
    DesignRecord r = Designed(Design::Source, Typed{});
    r.UB = UB;
    return r;
}

struct GridCase {
    const char* what;
    float UB;
    std::vector<int> rows;  // below the top frame line, from the bottom up
};

TEST(OscillogramGrid, OneLinePerVoltUpTo20VAndOnePer2VAbove) {
    std::vector<int> every_row;
    for (int y = 285; y >= 187; --y) every_row.push_back(y);
    const GridCase cases[] = {
        // 20 lines 5 px apart, the 20th on the frame at y 186.
        {"20V", 20, {281, 276, 271, 266, 261, 256, 251, 246, 241, 236, 231, 226, 221, 216, 211, 206, 201, 196, 191}},
        // 12 lines 8.33 px apart.
        {"24V", 24, {278, 269, 261, 253, 244, 236, 228, 219, 211, 203, 194}},
        {"10V", 10, {276, 266, 256, 246, 236, 226, 216, 206, 196}},
        {"100V", 100, {284, 282, 280, 278, 276, 274, 272, 270, 268, 266, 264, 262, 260, 258, 256, 254, 252, 250, 248,
                       246, 244, 242, 240, 238, 236, 234, 232, 230, 228, 226, 224, 222, 220, 218, 216, 214, 212, 210,
                       208, 206, 204, 202, 200, 198, 196, 194, 192, 190, 188}},
        // Lines closer than a pixel: every row once, in no time.
        {"1e30V", 1e30f, every_row},
        {"300V", 300, every_row},
        {"0.5V", 0.5f, {}},
        {"Negative", -20, {}},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), {}},
    };
    for (const GridCase& c : cases) {
        ViewsRun run(WithSupply(c.UB));
        DrawOscillogramFrame(run.program);
        EXPECT_EQ(DottedRows(run.pixels(), run.Ink(), 186, 286), c.rows) << c.what;
        // The frequency response has the same grid, 153 pixels lower.
        DrawFrequencyResponseFrame(run.program);
        std::vector<int> lower = c.rows;
        for (int& y : lower) y += 153;
        EXPECT_EQ(DottedRows(run.pixels(), run.Ink(), 339, 439), lower) << c.what;
    }
}

TEST(OscillogramGrid, TenDottedTimeLinesFifteenPixelsApart) {
    ViewsRun run(WithSupply(20));
    DrawOscillogramFrame(run.program);
    std::vector<int> columns;
    for (int x = 459; x <= 607; ++x)
        if (run.pixels().At(x, 188) == run.Ink() && run.pixels().At(x, 189) != run.Ink()) columns.push_back(x);
    EXPECT_EQ(columns, (std::vector<int>{473, 488, 503, 518, 533, 548, 563, 578, 593}));  // and 608 on the frame
    EXPECT_TRUE(ShowsText(run.pixels(), {177, 458, Label, 1, "UB=+20.0V"}, run.c().fgBlue));
}

// Ten samples a pixel column, each time the one before plus 0.1 in single
// precision: the sum drifts below 1 + 0.1 * i.
TEST(OscillogramTime, SamplesAreSummedInSinglePrecision) {
    const std::span<const float> t = OscillogramTimes();
    ASSERT_EQ(t.size(), 1491u);
    EXPECT_EQ(t.front(), 1.0f);
    int notSummed = 0, movedColumn = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        notSummed += t[i] != t[i - 1] + 0.1f;
        movedColumn += ToPixel(458.0f + t[i]) != ToPixel(458.0f + 1.0f + 0.1f * static_cast<float>(i));
    }
    EXPECT_EQ(notSummed, 0);
    EXPECT_EQ(movedColumn, 67);
    EXPECT_LE(t.back(), 150.0f);
    EXPECT_GT(t.back() + 0.1f, 150.0f);
}

TEST(OscillogramSwing, SourceSwingsAsFarAsTheNearerLimitAllows) {
    // UB 15 V, UD0 10 V: URa 5 V, so u2 runs between 5 V and 15 V.
    ViewsRun run(Designed(Design::Source, Typed{.UB = 15, .op = 10}));
    DrawOscillogramFrame(run.program);
    DrawSourceOscillogram(run.program);
    EXPECT_FLOAT_EQ(SourceMaxU2pp(run.program.learner.record), 10);
    const auto u2 = InkBox(run.pixels(), run.c().fgLightGreen, kPlot);
    ASSERT_TRUE(u2);
    EXPECT_EQ(u2->y, 186);             // 15 V
    EXPECT_EQ(u2->Bottom(), 253);      // 286 - 100/15 * 5
    EXPECT_EQ(u2->x, 459);
    EXPECT_EQ(u2->Right(), 608);
    EXPECT_TRUE(ShowsText(run.pixels(), {177, 530, Label, 1, "max. u2=10.0Vss"}, run.c().fgLightGreen));
}

TEST(OscillogramSwing, DrainAtHalfTheSupplySpansThePlot) {
    for (const float UB : {20.0f, 24.0f}) {
        ViewsRun run(Designed(Design::Drain, Typed{.UB = UB, .resistor = 1000}), 2);
        DrawOscillogramFrame(run.program);
        DrawDrainOscillogram(run.program);
        EXPECT_FLOAT_EQ(DrainMaxU2pp(run.program.learner.record), UB) << UB;
        const auto u2 = InkBox(run.pixels(), run.c().fgLightGreen, kPlot);
        ASSERT_TRUE(u2);
        EXPECT_EQ(u2->y, 186) << UB;
        EXPECT_EQ(u2->Bottom(), 286) << UB;
    }
}

TEST(OscillogramSwing, DrainAboveHalfTheSupplySwingsUpToIt) {
    DesignRecord r = Designed(Design::Drain, Typed{.op = 14, .resistor = 1000});
    EXPECT_FLOAT_EQ(DrainMaxU2pp(r), 12);  // 2 · (20 − 14)
    r.US0 = 4;
    EXPECT_FLOAT_EQ(DrainMaxU2pp(r), 8);
}

TEST(OscillogramInput, ShowsTheInputSwingInMillivolts) {
    // MaxU2pp 10 V at vu 8: 1250 mVss.
    DesignRecord r = Designed(Design::Source, Typed{.UB = 15, .op = 10, .S = 3.6f});
    ASSERT_NEAR(r.vu, 8, 1e-4);
    ViewsRun run(r);
    DrawSourceOscillogram(run.program);
    EXPECT_TRUE(ShowsText(run.pixels(), {288, 530, Label, 1, "max. u1=1250mVss"}, run.c().fgCyan));
    EXPECT_TRUE(ShowsText(run.pixels(), {298, 468, Label, 1, "Anzeigeverstärkung u1: x  2"}, run.c().fgCyan));
}

TEST(OscillogramInput, DisplayGainByBandsOfTheGain) {
    const struct {
        float vu;
        int gain;
    } cases[] = {{0.5f, 2},  {19.9f, 2}, {20, 5},    {49.9f, 5}, {50, 10},  {99.9f, 10}, {100, 20},
                 {5000, 20}, {-8, 2},    {-100, 20}, {0, 2},     {-0.0f, 2},
                 {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 0}};
    for (const auto& c : cases) EXPECT_EQ(DisplayGain(c.vu), c.gain) << c.vu;
}

TEST(OscillogramInput, EnhancementSourceShowsItsGainAndGateLevel) {
    ViewsRun run(Designed(Design::SourceEnhancement, ExampleOf(7).typed), 7);
    DrawOscillogramFrame(run.program);
    DrawSourceOscillogram(run.program);
    EXPECT_TRUE(ShowsText(run.pixels(), {298, 468, Label, 1, "Anzeigeverstärkung u1: x 20"}, run.c().fgCyan));
    // UG0 = 2 V: the u1 trace about y 276, magnified 20 times at vu 100.
    const auto u1 = InkBox(run.pixels(), run.c().fgLightCyan, kPlot);
    ASSERT_TRUE(u1);
    EXPECT_EQ(u1->y, 266);
    EXPECT_EQ(u1->Bottom(), 286);
}

TEST(OscillogramInput, JfetSourceDrawsTheGateLevel25PixelsAboveZero) {
    ViewsRun run(Designed(Design::Source, Typed{}));
    DrawSourceOscillogram(run.program);
    const auto u1 = InkBox(run.pixels(), run.c().fgLightCyan, kPlot);
    ASSERT_TRUE(u1);
    EXPECT_EQ(u1->y + u1->Bottom(), 2 * 261);
    EXPECT_GT(u1->height, 10);
    EXPECT_EQ(run.pixels().At(605, 261), run.c().fgDarkGrey & 15);  // no trace there
    EXPECT_TRUE(ShowsText(run.pixels(), {253, 575, Label, 1, "UG0"}, run.c().fgDarkGrey));
}

// Rows of a colour in one pixel column of the plot, their middle.
float MiddleRow(const Framebuffer& pixels, int colour, int x) {
    const auto box = InkBox(pixels, colour, Corners(x, 150, x, 287));  // above the u1 texts
    return box ? static_cast<float>(box->y + box->Bottom()) / 2 : std::numeric_limits<float>::quiet_NaN();
}

TEST(OscillogramPhase, SourceCircuitsInAntiphaseOthersInPhase) {
    // At t = 18 (x 476) the sine is at its crest, at t = 36 (x 494) it
    // crosses its level.
    const struct {
        int circuit;
        bool u2Rises, u1Rises;
    } cases[] = {{1, false, true}, {2, true, true}, {3, true, true}, {4, false, true},
                 {5, true, true},  {6, true, true}, {7, false, true}, {8, true, true}, {9, true, true}};
    for (const auto& c : cases) {
        ViewsRun run(Designed(ExampleOf(c.circuit).design, ExampleOf(c.circuit).typed), c.circuit);
        if (c.circuit % 3 == 1) DrawSourceOscillogram(run.program);
        if (c.circuit % 3 == 2) DrawDrainOscillogram(run.program);
        if (c.circuit % 3 == 0) DrawGateOscillogram(run.program);
        const Framebuffer& px = run.pixels();
        const int green = run.c().fgLightGreen, cyan = run.c().fgLightCyan;
        const float u2_crest = MiddleRow(px, green, 476), u2_level = MiddleRow(px, green, 494);
        const float u1_crest = MiddleRow(px, cyan, 476), u1_level = MiddleRow(px, cyan, 494);
        ASSERT_FALSE(std::isnan(u2_crest + u2_level + u1_crest + u1_level)) << c.circuit;
        EXPECT_EQ(u2_crest < u2_level, c.u2Rises) << c.circuit;
        EXPECT_EQ(u1_crest < u1_level, c.u1Rises) << c.circuit;
    }
}

TEST(OscillogramLevels, GateCircuitLabelsItsSourceLevel) {
    // Circuit 3: UD0 13 V, US0 3 V; without a swing the traces stay off
    // the labels.
    DesignRecord r = Designed(Design::Gate, ExampleOf(3).typed);
    r.URa = 0;
    ViewsRun run(r, 3);
    DrawGateOscillogram(run.program);
    EXPECT_TRUE(ShowsText(run.pixels(), {213, 462, Label, 1, "UD0=+13.0V"}, run.c().fgBlue));
    EXPECT_TRUE(ShowsText(run.pixels(), {263, 613, Label, 1, "US0"}, run.c().fgDarkGrey));
    EXPECT_TRUE(ShowsText(run.pixels(), {273, 608, Label, 1, " 3.0V"}, run.c().fgDarkGrey));
}

TEST(OscillogramLevels, DrainCircuitLabelsItsLevelsAfterTheTraces) {
    // US0 12 V, UG0 9 V: the labels stand over the traces.
    ViewsRun run(Designed(Design::Drain, Typed{.op = 12, .resistor = 1000}), 2);
    DrawDrainOscillogram(run.program);
    EXPECT_TRUE(ShowsText(run.pixels(), {218, 462, Label, 1, "US0=+12.0V"}, run.c().fgBlue));
    EXPECT_TRUE(ShowsText(run.pixels(), {243, 575, Label, 1, "UG0"}, run.c().fgDarkGrey));
    EXPECT_TRUE(ShowsText(run.pixels(), {243, 608, Label, 1, " 9.0V"}, run.c().fgDarkGrey));
    EXPECT_TRUE(ShowsText(run.pixels(), {288, 530, Label, 1, "max. u1=16.0Vss"}, run.c().fgCyan));
}

// ------------------------------------------------- designs without meaning

struct BadCase {
    const char* what;
    Design design;
    Typed typed;
    bool u2, u1;            // traces drawn
    const char* maxU1;      // as shown
    const char* gain;
};

TEST(OscillogramBadDesigns, DrawWhatIsDefinedAndDashesForWhatIsNot) {
    const BadCase cases[] = {
        // S < 0 leaves vu undefined: no u1.
        {"UndefinedGain", Design::Source, Typed{.S = -3.5f}, true, false, "max. u1=----mVss", "x---"},
        // UD0 = UB: Ra = 0, vu = 0 and no swing at all; the gain is that
        // of the lowest band, and u1 stays undrawn.
        {"NoGain", Design::Source, Typed{.op = 20}, true, false, "max. u1=----mVss", "x  2"},
        // A negative rDS makes vu negative: its magnitude counts.
        {"NegativeGain", Design::Source, Typed{.rDS = -2}, true, true, nullptr, "x  2"},
        // UD0 above UB: no room to swing, u2 flat above the plot.
        {"DrainAboveSupply", Design::Source, Typed{.op = 25}, false, true, "max. u1=   0mVss", nullptr},
        // A negative supply has no scale: nothing plotted.
        {"NegativeSupply", Design::Source, Typed{.UB = -20}, false, false, nullptr, nullptr},
        {"UndefinedCurrent", Design::Source, Typed{.ID = 0}, true, false, "max. u1=----mVss", nullptr},
        {"HugeSupply", Design::Source, Typed{.UB = 1e30f, .op = 5e29f}, true, true, nullptr, nullptr},
    };
    for (const BadCase& c : cases) {
        ViewsRun run(Designed(c.design, c.typed));
        DrawOscillogramFrame(run.program);
        DrawSourceOscillogram(run.program);
        EXPECT_EQ(CountColour(run.pixels(), run.c().fgLightGreen, kPlot) > 0, c.u2) << c.what;
        EXPECT_EQ(CountColour(run.pixels(), run.c().fgLightCyan, kPlot) > 0, c.u1) << c.what;
        if (c.maxU1) {
            EXPECT_TRUE(ShowsText(run.pixels(), {288, 530, Label, 1, c.maxU1}, run.c().fgCyan)) << c.what;
        }
        if (c.gain) {
            const std::string gain = std::string("Anzeigeverstärkung u1: ") + c.gain;
            EXPECT_TRUE(ShowsText(run.pixels(), {298, 468, Label, 1, gain}, run.c().fgCyan)) << c.what;
        }
        EXPECT_GE(SourceMaxU2pp(run.program.learner.record), 0) << c.what;
    }
}

TEST(OscillogramBadDesigns, ZeroGainWithASwingShowsTheLowestBandAndNoInput) {
    // vu 0 under a swing: no input swing belongs to it.
    for (const int circuit : {1, 3}) {
        DesignRecord r = Designed(ExampleOf(circuit).design, ExampleOf(circuit).typed);
        r.vu = 0;
        ViewsRun run(r, circuit);
        DrawOscillogramFrame(run.program);
        if (circuit == 3) {
            DrawGateOscillogram(run.program);
        } else {
            DrawSourceOscillogram(run.program);
        }
        EXPECT_GT(CountColour(run.pixels(), run.c().fgLightGreen, kPlot), 0) << circuit;
        EXPECT_EQ(CountColour(run.pixels(), run.c().fgLightCyan, kPlot), 0) << circuit;
        EXPECT_TRUE(ShowsText(run.pixels(), {288, 530, Label, 1, "max. u1=----mVss"}, run.c().fgCyan)) << circuit;
        EXPECT_TRUE(ShowsText(run.pixels(), {298, 468, Label, 1, "Anzeigeverstärkung u1: x  2"}, run.c().fgCyan))
            << circuit;
    }
}

TEST(OscillogramBadDesigns, NegativeGainShowsThePositiveInputSwing) {
    const DesignRecord r = Designed(Design::Source, Typed{.rDS = -2});
    ASSERT_LT(r.vu, 0);
    ViewsRun run(r);
    DrawSourceOscillogram(run.program);
    const std::string mV = FormatPicture(1000 * SourceMaxU2pp(run.program.learner.record) / -r.vu, "####");
    EXPECT_EQ(mV.find('-'), std::string::npos);
    EXPECT_TRUE(ShowsText(run.pixels(), {288, 530, Label, 1, "max. u1=" + mV + "mVss"}, run.c().fgCyan)) << mV;
}

TEST(OscillogramBadDesigns, UndefinedLevelsDrawNeitherLineNorText) {
    // A gate divider whose UD0 is undefined.
    DesignRecord r = Designed(Design::GateDivider, ExampleOf(3, 1).typed);
    r.UD0 = std::numeric_limits<float>::quiet_NaN();
    ViewsRun run(r, 3);
    DrawGateOscillogram(run.program);
    EXPECT_EQ(CountColour(run.pixels(), run.c().fgBlue, kPlot), 0);
    EXPECT_EQ(CountColour(run.pixels(), run.c().fgLightGreen, kPlot), 0);
    EXPECT_TRUE(std::isnan(SourceMaxU2pp(run.program.learner.record)));
    EXPECT_TRUE(ShowsText(run.pixels(), {177, 530, Label, 1, "max. u2=--.-Vss"}, run.c().fgLightGreen));
}

TEST(OscillogramDescription, ReplacesTheFootOfTheSolutionRule) {
    ViewsRun run(Designed(Design::Source, Typed{}));
    run.program.screen.Line(50, 194, 50, 462, run.c().fgWhite);  // the worked solution's rule
    DrawOscillogramDescription(run.program);
    EXPECT_EQ(run.pixels().At(50, 400), run.c().fgWhite & 15);
    for (const int y : {411, 424, 460}) EXPECT_NE(run.pixels().At(50, y), run.c().fgWhite & 15) << y;
    EXPECT_EQ(CountColour(run.pixels(), run.c().fgWhite, Corners(1, 410, 427, 410)), 427);
    EXPECT_TRUE(ShowsText(run.pixels(), {412, 5, Running, 0, "Beschreibung der Oszillogramme:"}, run.c().fgWhite));
}

}  // namespace
}  // namespace kanalsim

// The frequency-response panel: its 4 × 181 frequencies, the high-pass
// corner at fgu in amplitude and phase, the frame's lines and labels by
// circuit, the plotted ends and the tone cue.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/probe.h"
#include "support/text_probe.h"
#include "support/views_fixture.h"
#include "ui/program.h"
#include "views/frequency_response.h"
#include "views/oscillograms.h"

namespace kanalsim {
namespace {

using enum FontId;

const PixelArea kPlot = Corners(459, 340, 607, 438);

struct VariantCase {
    const char* what;
    int circuit;
    FrequencyVariant variant;
    float base;  // of the phase: the frame bottom when u2 lags, else the middle line
};

// Tests below pick entries by index, 0 for Source and 1 for Drain, so the order must stay. The two
// bases lie 50 rows apart, which is 90 degrees on the phase scale.
const VariantCase kVariants[] = {
    {"Source", 1, FrequencyVariant::Source, 439},
    {"Drain", 2, FrequencyVariant::Drain, 389},
    {"Gate", 3, FrequencyVariant::Gate, 389},
    {"EnhancementSource", 7, FrequencyVariant::EnhancementSource, 439},
};

// The points of a worked example, with the swing and grid its
// oscillogram left.
std::vector<FrequencyPoint> PointsOf(const VariantCase& v, Typed typed) {
    const DesignRecord r = Designed(ExampleOf(v.circuit).design, typed);
    // The gate variant takes its swing from SourceMaxU2pp, as both source variants do; the drain
    // variant has a formula of its own. MidBandEndsAtTheHeightOfTheOscillogramsSwing repeats this
    // choice and must agree with it.
    const float swing = v.variant == FrequencyVariant::Drain ? DrainMaxU2pp(r) : SourceMaxU2pp(r);
    return FrequencyResponsePoints(v.variant, r, swing, ScaleOf(r.UB).gridStep);
}

std::vector<FrequencyPoint> PointsOf(const VariantCase& v) { return PointsOf(v, ExampleOf(v.circuit).typed); }

TEST(FrequencyResponse, FourDecadesOf181FrequenciesEndingAtX609) {
    for (const VariantCase& v : kVariants) {
        const std::vector<FrequencyPoint> points = PointsOf(v);
        ASSERT_EQ(points.size(), 724u) << v.what;
        EXPECT_FLOAT_EQ(points[0].f, 10) << v.what;
        EXPECT_FLOAT_EQ(points[1].f, 10.5f) << v.what;
        // 100 Hz, 1 kHz and 10 kHz end one decade and start the next.
        for (int d = 1; d < 4; ++d) {
            // The first decade runs in steps of 0.5 Hz, so its 181st point is 10 + 180 · 0.5 = 100
            // Hz, and the second decade starts there again. For d = 1 these are points 180 and
            // 181.
            EXPECT_FLOAT_EQ(points[181 * d - 1].f, points[181 * d].f) << v.what;
            EXPECT_FLOAT_EQ(points[181 * d].f, std::pow(10.0f, static_cast<float>(d + 1))) << v.what;
        }
        EXPECT_FLOAT_EQ(points.back().f, 100000) << v.what;
        EXPECT_EQ(ToPixel(points.front().x), 460) << v.what;
        EXPECT_EQ(ToPixel(points.back().x), 609) << v.what;
        // Not strictly greater, because the doubled frequencies where two decades meet share one
        // x.
        for (std::size_t i = 1; i < points.size(); ++i) ASSERT_GE(points[i].x, points[i - 1].x) << v.what << i;
    }
}

TEST(FrequencyResponse, AtFguTheAmplitudeIsDownToOneOverRootTwoAndThePhase45Degrees) {
    for (const VariantCase& v : kVariants) {
        const std::vector<FrequencyPoint> points = PointsOf(v);
        const FrequencyPoint& at_fgu = points[20];  // 10 + 20 · 0.5 Hz
        ASSERT_FLOAT_EQ(at_fgu.f, 20) << v.what;
        // Amplitudes count upwards from the frame's bottom line at y 439, and the last point, at
        // 100 kHz, stands for mid-band. 45 degrees are 25 rows at 50 rows per 90 degrees. At 100
        // kHz the phase still left is atan(20 / 100000) = 0.011 degrees, about 0.006 rows, which
        // the tolerance of 0.01 below allows for.
        const float mid_band = 439 - points.back().amplitudeY;
        const float height = 439 - at_fgu.amplitudeY;
        EXPECT_NEAR(v.base - at_fgu.phaseY, 25, 1e-3) << v.what;
        if (v.variant == FrequencyVariant::Source) {
            // Rs ║ Cs moves the source circuit's gain by a little.
            EXPECT_NEAR(height / mid_band, 1 / std::sqrt(2.0f), 0.05) << v.what;
        } else {
            EXPECT_NEAR(height / mid_band, 1 / std::sqrt(2.0f), 1e-4) << v.what;
        }
        // Past the corner the phase settles on its base.
        EXPECT_NEAR(points.back().phaseY, v.base, 0.01) << v.what;
    }
}

TEST(FrequencyResponse, MidBandEndsAtTheHeightOfTheOscillogramsSwing) {
    for (const VariantCase& v : kVariants) {
        // The grid has one line per volt at 20 V and one per 2 V at 24 V. With either, UB must
        // span 100 rows, so a swing of UB/2 stands 50 rows high.
        for (const float UB : {20.0f, 24.0f}) {
            Typed typed = ExampleOf(v.circuit).typed;
            typed.UB = UB;
            const std::vector<FrequencyPoint> points = PointsOf(v, typed);
            const DesignRecord r = Designed(ExampleOf(v.circuit).design, typed);
            const float swing = v.variant == FrequencyVariant::Drain ? DrainMaxU2pp(r) : SourceMaxU2pp(r);
            // The same pixels per volt for either grid.
            EXPECT_NEAR(439 - points.back().amplitudeY, swing * 100 / UB, 0.5) << v.what << " " << UB;
        }
    }
}

TEST(FrequencyResponse, DrainAtTenHertzWithFgu20LeadsBy63Degrees) {
    const std::vector<FrequencyPoint> points = PointsOf(kVariants[1]);
    // atan(fgu / f) = atan(20 / 10) = 63.43 degrees, and at 50 rows per 90 degrees that is 35.24
    // rows above the middle line. The y of 353.76 then rounds to 354, which is 389 - 35.
    EXPECT_NEAR(389 - points[0].phaseY, std::atan(2.0f) * 180 / kPi * 50 / 90, 1e-3);
    EXPECT_EQ(ToPixel(points[0].phaseY), 389 - 35);
}

TEST(FrequencyResponse, UndefinedGainLeavesOutTheAmplitudeNotThePhase) {
    const VariantCase& source = kVariants[0];
    Typed typed = ExampleOf(1).typed;
    typed.S = -3.5f;  // vu undefined
    for (const FrequencyPoint& point : PointsOf(source, typed)) {
        ASSERT_TRUE(std::isnan(point.amplitudeY));
        ASSERT_TRUE(std::isfinite(point.phaseY));
    }
    // Starts again from the worked example; otherwise the bad S would still be in force and would
    // spoil the amplitude by itself.
    typed = ExampleOf(1).typed;
    typed.fgu = -20;  // Ck undefined
    for (const FrequencyPoint& point : PointsOf(source, typed)) {
        ASSERT_FALSE(std::isfinite(point.amplitudeY));
        ASSERT_FALSE(std::isfinite(point.phaseY));
    }
}

TEST(FrequencyResponse, PlotsBothCurvesThenPlaysTheCue) {
    ViewsRun run(Designed(Design::Drain, ExampleOf(2).typed), 2);
    DrawOscillogramFrame(run.program);
    DrawFrequencyResponseFrame(run.program);
    DrawDrainOscillogram(run.program);
    DrawFrequencyResponse(run.program, FrequencyVariant::Drain);
    EXPECT_EQ(run.backend.ToneLog(), "523 5\n784 5\n523 5\n659 5\n");
    const Framebuffer& px = run.pixels();
    const auto amplitude = InkBox(px, run.c().fgLightGreen, Corners(459, 330, 639, 440));
    ASSERT_TRUE(amplitude);
    EXPECT_EQ(amplitude->x, 460);
    EXPECT_EQ(amplitude->Right(), 609);
    EXPECT_EQ(amplitude->y, 339);  // US0 = UB/2: mid-band at UB Vss
    EXPECT_EQ(px.At(609, 389), run.c().fgYellow & 15);  // the phase back on its middle line
    EXPECT_EQ(px.At(460, 389 - 35), run.c().fgYellow & 15);
}

TEST(FrequencyResponseFrame, NoPhaseScaleWithoutACircuit) {
    ViewsRun run(Designed(Design::Drain, ExampleOf(2).typed), 0);
    DrawFrequencyResponseFrame(run.program);
    // The small area lies inside the large one, so equal counts mean that there is no yellow
    // anywhere else in the panel.
    EXPECT_EQ(CountColour(run.pixels(), run.c().fgYellow, Corners(428, 309, 638, 462)),
              CountColour(run.pixels(), run.c().fgYellow, Corners(615, 350, 638, 357)))  // "phi" only
        << "phase labels without a circuit";
}

TEST(FrequencyResponseFrame, DecadeAndIntermediateLines) {
    // At 15 V the grid lines are 100 / 15 = 6.67 rows apart and pass y 389 at about 385.7 and
    // 392.3. At 20 V they would be 5 rows apart and the tenth would fall on 389, hiding whether
    // the phase's middle line was drawn.
    ViewsRun run(Designed(Design::Source, Typed{.UB = 15}));  // no grid line on the phase's middle
    ApplyScheme(run.program.colours, "\r");  // grid and axis labels in different inks
    DrawFrequencyResponseFrame(run.program);
    const int ink = run.c().fgWhite;
    std::vector<int> columns;
    // Row 341 lies between the frame's top line and the highest grid line, near y 346, so ink
    // found here belongs to the vertical lines.
    for (int x = 459; x <= 607; ++x)
        if (run.pixels().At(x, 341) == ink) columns.push_back(x);
    EXPECT_EQ(columns, (std::vector<int>{469, 476, 496, 513, 533, 551, 570, 582}));
    // 20 Hz and 20 kHz reach below the frame, 30 Hz does not.
    EXPECT_EQ(run.pixels().At(469, 449), ink);
    EXPECT_EQ(run.pixels().At(582, 449), ink);
    EXPECT_NE(run.pixels().At(476, 449), ink);
    EXPECT_NE(run.pixels().At(469, 451), ink);
    // The phase's middle line, dotted from x 459.
    EXPECT_EQ(run.pixels().At(459, 389), ink);
    // Dots stand on every second column, here the odd ones, so 459 and 607 are set and 460 is not.
    EXPECT_NE(run.pixels().At(460, 389), ink);
    EXPECT_EQ(run.pixels().At(607, 389), ink);
}

TEST(FrequencyResponseFrame, PhaseLabelsByCircuit) {
    const struct {
        int circuit;
        std::vector<ScreenText> shown;
        bool phaseCaption;
    } cases[] = {
        {1, {{334, 608, Label, 1, " 0°"}, {386, 610, Label, 1, "-90°"}, {432, 608, Label, 1, "-180°"},
             {429, 553, Label, 1, "phi u2/u1"}}, true},
        {7, {{334, 608, Label, 1, " 0°"}, {432, 608, Label, 1, "-180°"}}, true},
        {5, {{334, 608, Label, 1, "+90°"}, {386, 610, Label, 1, " 0°"}, {432, 608, Label, 1, "-90°"},
             {390, 553, Label, 1, "phi u2/u1"}}, true},
        {9, {{334, 608, Label, 1, "+90°"}, {386, 610, Label, 1, " 0°"}, {432, 608, Label, 1, "-90°"}}, false},
    };
    for (const auto& c : cases) {
        // The design is the same source circuit in all cases, so the labels can differ only
        // through the circuit number.
        ViewsRun run(Designed(Design::Source, Typed{}), c.circuit);
        DrawFrequencyResponseFrame(run.program);
        for (const ScreenText& text : c.shown)
            EXPECT_TRUE(ShowsText(run.pixels(), text, run.c().fgYellow)) << c.circuit << " " << text.utf8;
        // The box covers both places where the caption can stand, y 390 and y 429, and ends at x
        // 600, short of the scale labels at x 608. Circuits 7 and 9 must leave it free of yellow.
        const int caption = CountColour(run.pixels(), run.c().fgYellow, Corners(553, 386, 600, 437));
        EXPECT_EQ(caption > 0, c.phaseCaption) << c.circuit;
    }
}

}  // namespace
}  // namespace kanalsim

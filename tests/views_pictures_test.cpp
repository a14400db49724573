// The signal views of each circuit family as a learner sees them, over a
// circuit screen's frame, compared with reviewed pictures; and what the
// dispatcher draws for each circuit number.

#include <gtest/gtest.h>

#include <vector>

#include "support/golden.h"
#include "support/probe.h"
#include "support/views_fixture.h"
#include "ui/program.h"
#include "views/signal_views.h"

namespace kanalsim {
namespace {

// Each test builds a fresh ShellRun, draws the circuit frame, loads an example design and calls
// ShowSignalViews, in that order, since the views are drawn over the frame from the program's
// state. One test compares whole screens with stored pictures. The others count pixels of one
// colour inside the areas below and read the tone log, so they tolerate small shifts of a curve.
const PixelArea kOscillogramPlot = Corners(459, 187, 607, 285);
const PixelArea kFrequencyPlot = Corners(459, 340, 550, 438);  // left of the phase caption
// A single pixel row, y = 410, that crosses the description's text.
const PixelArea kDescriptionLine = Corners(60, 410, 420, 410);

struct PictureCase {
    const char* golden;
    int circuit;
    int variant;
    const char* polarity;
};

TEST(SignalViewsPicture, EachFamilyOverTheCircuitScreen) {
    // Variant 1 appears just for circuits 5 and 6, the divider pictures; the rest use variant 0.
    const PictureCase cases[] = {
        {"views_source_n", 1, 0, "n"},        {"views_source_p", 4, 0, "p"},
        {"views_drain_n", 2, 0, "n"},         {"views_drain_divider_p", 5, 1, "p"},
        {"views_gate_n", 3, 0, "n"},          {"views_gate_divider_n", 6, 1, "n"},
        {"views_enhancement_source_n", 7, 0, "n"}, {"views_enhancement_drain_n", 8, 0, "n"},
        {"views_enhancement_gate_p", 9, 0, "p"},
    };
    for (const PictureCase& c : cases) {
        ShellRun run;
        DrawCircuitFrameLike(run.program);
        PutExample(run.program, ExampleOf(c.circuit, c.variant), c.polarity);
        ShowSignalViews(run.program);
        EXPECT_TRUE(MatchesGolden(run.backend.display(), c.golden)) << c.golden;
    }
}

TEST(SignalViews, DispatchDrawsTheCurvesOfTheCircuitAndTheDescriptionForTheSourceCircuits) {
    for (const CircuitExample& example : CircuitExamples()) {
        ShellRun run;
        DrawCircuitFrameLike(run.program);
        PutExample(run.program, example);
        ShowSignalViews(run.program);
        const ColourScheme& c = run.program.colours;
        // The plot is 149 columns wide (459 to 607), so one flat line of single pixels would not
        // pass.
        EXPECT_GT(CountColour(run.pixels(), c.fgLightGreen, kOscillogramPlot), 150) << example.name;
        EXPECT_GT(CountColour(run.pixels(), c.fgYellow, kFrequencyPlot), 50) << example.name;
        // The whole log is compared, so a missing, repeated or reordered tone fails.
        EXPECT_EQ(run.backend.ToneLog(), "523 5\n784 5\n523 5\n659 5\n") << example.name;
        const bool description = example.circuit == 1 || example.circuit == 4;
        // Checks both directions: circuits other than 1 and 4 must leave this row free of white.
        EXPECT_EQ(CountColour(run.pixels(), c.fgWhite, kDescriptionLine) > 0, description) << example.name;
    }
}

// Whatever a design makes of its levels and swings, the views draw inside
// the two panels of the right-hand column only (and the source circuits'
// description under the worked solution): never over the schematic, the
// worked solution or the frame.
TEST(SignalViews, DrawNothingOutsideTheirPanels) {
    struct OutsideCase {
        const char* what;
        int circuit;
        Design design;
        Typed typed;
    };
    std::vector<OutsideCase> cases = {
        {"drain above the supply", 1, Design::Source, {.UB = 10, .op = 15}},
        {"drain below ground", 1, Design::Source, {.op = -5}},
        {"negative Ugs", 4, Design::Source, {.Ugs = -3}},
        {"source above the supply", 2, Design::Drain, {.op = 25, .resistor = 1000}},
        {"source below ground", 5, Design::Drain, {.op = -8, .resistor = 1000}},
        {"gate divider at minus 3 V", 8, Design::DrainEnhancement, {.op = -3, .S = 25, .resistor = 1000}},
        {"drain-source above the supply", 3, Design::Gate, {.op = 30, .resistor = 1000}},
        {"gate above the supply", 6, Design::GateDivider, {.Ugs = 2, .URs = 42, .op = 1, .resistor = 1000}},
        {"gate below ground", 9, Design::GateEnhancement, {.Ugs = 2, .URs = -12, .op = 5, .S = 25, .resistor = 1000}},
        {"Ugs above the supply", 7, Design::SourceEnhancement, {.Ugs = 30, .S = 25, .resistor = 500}},
        {"huge gain", 1, Design::Source, {.S = 1e6f, .rDS = 1e6f}},
        {"negative gain", 1, Design::Source, {.rDS = -2}},
    };
    for (const CircuitExample& example : CircuitExamples())
        cases.push_back({example.name, example.circuit, example.design, example.typed});
    const Rect panels{428, 157, 638, 462};
    const Rect description{1, 410, 427, 462};
    // The "-180°" of the source circuits' phase scale ends on the frame line
    // (x 639) in every design, the worked examples too: not a design's doing.
    const Rect phaseCaption{639, 429, 639, 440};
    for (const OutsideCase& c : cases) {
        ShellRun run;
        DrawCircuitFrameLike(run.program);
        // Something to spoil where the schematic, the solution and the bars stand.
        Screen& s = run.program.screen;
        s.FillBox(1, 1, 426, 462, 5);
        s.FillBox(428, 1, 638, 155, 5);
        s.FillBox(1, 464, 638, 478, 5);
        PutDesign(run.program, c.circuit, Designed(c.design, c.typed));
        const Framebuffer before = run.pixels();
        ShowSignalViews(run.program);
        const bool withDescription = c.circuit == 1 || c.circuit == 4;
        int changed = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                if (panels.Contains(x, y) || (withDescription && description.Contains(x, y)) ||
                    phaseCaption.Contains(x, y))
                    continue;
                if (run.pixels().At(x, y) != before.At(x, y) && changed++ < 3)
                    ADD_FAILURE() << c.what << ": (" << x << ", " << y << ") changed";
            }
        EXPECT_EQ(changed, 0) << c.what;
    }
}

TEST(SignalViews, WithoutACircuitOnlyTheEmptyFrames) {
    for (const int circuit : {0, 10}) {
        ShellRun run;
        DrawCircuitFrameLike(run.program);
        PutExample(run.program, ExampleOf(1));
        run.program.learner.circuitNumber = circuit;
        ShowSignalViews(run.program);
        const ColourScheme& c = run.program.colours;
        EXPECT_EQ(CountColour(run.pixels(), c.fgLightGreen, kOscillogramPlot), 0) << circuit;
        EXPECT_EQ(CountColour(run.pixels(), c.fgYellow, kFrequencyPlot), 0) << circuit;
        EXPECT_EQ(run.backend.ToneLog(), "") << circuit;
        EXPECT_GT(CountColour(run.pixels(), c.fgWhite, kOscillogramPlot), 100) << "the grid";
    }
}

}  // namespace
}  // namespace kanalsim

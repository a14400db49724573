// The signal views of each circuit family as a learner sees them, over a
// circuit screen's frame, compared with reviewed pictures; and what the
// dispatcher draws for each circuit number.

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/probe.h"
#include "support/views_fixture.h"
#include "ui/program.h"
#include "views/signal_views.h"

namespace kanalsim {
namespace {

const PixelArea kOscillogramPlot = Corners(459, 187, 607, 285);
const PixelArea kFrequencyPlot = Corners(459, 340, 550, 438);  // left of the phase caption
const PixelArea kDescriptionLine = Corners(60, 410, 420, 410);

struct PictureCase {
    const char* golden;
    int circuit;
    int variant;
    const char* polarity;
};

TEST(SignalViewsPicture, EachFamilyOverTheCircuitScreen) {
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
        EXPECT_GT(CountColour(run.pixels(), c.fgLightGreen, kOscillogramPlot), 150) << example.name;
        EXPECT_GT(CountColour(run.pixels(), c.fgYellow, kFrequencyPlot), 50) << example.name;
        EXPECT_EQ(run.backend.ToneLog(), "523 5\n784 5\n523 5\n659 5\n") << example.name;
        const bool description = example.circuit == 1 || example.circuit == 4;
        EXPECT_EQ(CountColour(run.pixels(), c.fgWhite, kDescriptionLine) > 0, description) << example.name;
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

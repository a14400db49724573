// The circuit screen: frame and panels, the title with its channel prefix,
// the schematic at its origin, the description and the transfer
// characteristic in its frame, for all nine circuits and both channels.

#include <gtest/gtest.h>

#include <string>

#include "catalogue/circuit_screen.h"
#include "design/circuit.h"
#include "support/golden.h"
#include "support/probe.h"
#include "support/shell_fixture.h"
#include "ui/frame.h"

namespace kanalsim {
namespace {

// A circuit screen for a circuit, variant and channel: drawn up to its
// calculation, or run with the key script going on from there.
struct CircuitRun {
    CircuitRun(int circuit, int variant, const char* channel, std::string_view script = "<Enter>") : run(script) {
        run.program.learner.circuitNumber = circuit;
        run.program.learner.variant = variant;
        run.program.learner.channel = std::string_view(channel) == "p" ? Channel::P : Channel::N;
    }
    ScreenId Run() { return RunScreen(ScreenId::CircuitScreen, run.program); }
    void Draw() { DrawCircuitScreen(run.program); }
    const Framebuffer& px() const { return run.pixels(); }
    const ColourScheme& colours() const { return run.program.colours; }
    ShellRun run;
};

struct ScreenCase {
    int circuit, variant;
    const char* channel;
    std::string Name() const {
        return "Circuit" + std::to_string(circuit) + (variant ? "_divider_" : "_") + channel;
    }
};

constexpr ScreenCase kScreens[] = {
    {1, 0, "n"}, {2, 0, "n"}, {2, 1, "n"}, {3, 0, "n"}, {3, 1, "n"}, {4, 0, "n"}, {5, 0, "n"}, {5, 1, "n"},
    {6, 0, "n"}, {6, 1, "n"}, {7, 0, "n"}, {8, 0, "n"}, {9, 0, "n"}, {1, 0, "p"}, {5, 1, "p"}, {9, 0, "p"},
};

class CircuitScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CircuitScreens, FrameTitleSchematicDescriptionAndCurveKeepToTheirRegions) {
    const ScreenCase& c = GetParam();
    CircuitRun screen(c.circuit, c.variant, c.channel);
    screen.Draw();
    const Framebuffer& px = screen.px();
    const ColourScheme& colours = screen.colours();
    const int ink = colours.fgWhite & 15;
    // The panel lines of the frame.
    for (int y = 16; y <= 463; ++y) ASSERT_EQ(px.At(427, y), ink) << "panel line at y " << y;
    for (int x = 427; x <= 639; ++x) ASSERT_EQ(px.At(x, 156), ink) << "hint panel line at x " << x;
    // The title and the version mark in blue; the prefix in the title's blanks.
    EXPECT_GT(CountColour(px, colours.fgBlue, Corners(1, 1, 638, 15)), 200);
    EXPECT_GT(CountColour(px, colours.fgBlue, Corners(318, 1, 336, 15)), 10) << "the channel prefix";
    EXPECT_GT(CountColour(px, colours.fgBlue, Corners(555, 464, 638, 478)), 10) << "the version mark";
    // The schematic in its panel, the description and the curve beside it.
    EXPECT_GT(CountColour(px, ink, Corners(429, 17, 638, 155)), 300) << "the schematic";
    EXPECT_GT(CountColour(px, ink, Corners(1, 17, 300, 174)), 300) << "the description";
    EXPECT_GT(CountColour(px, ink, Corners(309, 17, 426, 155)), 150) << "the transfer characteristic";
    if (c.circuit <= 6) {
        EXPECT_GT(CountColour(px, colours.fgRed, Corners(308, 16, 426, 156)), 10) << "its red part";
    }
    // Below the panels nothing is drawn yet: that is the calculator's.
    EXPECT_EQ(InkBoxOnBackground(px, 0, Corners(1, 175, 426, 462)), std::nullopt);
    EXPECT_EQ(InkBoxOnBackground(px, 0, Corners(428, 157, 638, 462)), std::nullopt);
}

TEST_P(CircuitScreens, LookAsReviewed) {
    const ScreenCase& c = GetParam();
    CircuitRun screen(c.circuit, c.variant, c.channel);
    screen.Draw();
    EXPECT_TRUE(MatchesGolden(screen.run.backend.display(), "circuit_screen_" + std::string(c.Name().substr(7))));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CircuitScreens, ::testing::ValuesIn(kScreens),
                         [](const auto& param_info) { return param_info.param.Name(); });

TEST(CircuitScreen, DrainDividerFetCircleSitsAt545_79) {
    CircuitRun screen(2, 1, "n");
    screen.Draw();
    const int ink = screen.colours().fgWhite & 15;
    // The circle of radius 15 around (545, 79): its four extreme points.
    for (const auto& [x, y] : {std::pair{530, 79}, std::pair{560, 79}, std::pair{545, 64}, std::pair{545, 94}})
        EXPECT_EQ(screen.px().At(x, y), ink) << x << "," << y;
}

TEST(CircuitScreen, TheCurveFollowsTheChannelAndTheType) {
    // The N transfer curve's axes end at (119, 118) and (89, 18) from the
    // plot origin (304, 16); the P curve's vertical axis stands at 39.
    CircuitRun n(1, 0, "n"), p(1, 0, "p"), enhancement(7, 0, "n");
    n.Draw(), p.Draw(), enhancement.Draw();
    const int ink_n = n.colours().fgWhite & 15;
    EXPECT_EQ(n.px().At(304 + 89, 16 + 18), ink_n);
    EXPECT_EQ(p.px().At(304 + 39, 16 + 133), ink_n);
    EXPECT_NE(enhancement.px().At(304 + 89, 16 + 60), n.px().At(304 + 89, 16 + 60))
        << "the enhancement curve differs from the depletion one";
}

TEST(CircuitScreen, AnyOtherNumberLeadsBackToTheMainMenu) {
    for (int circuit : {0, 10, -1}) {
        CircuitRun screen(circuit, 0, "n");
        EXPECT_EQ(screen.Run(), ScreenId::MainMenu) << circuit;
    }
}

TEST(CircuitScreen, EnterLeavesEveryCircuitForTheMainMenu) {
    // Enter alone in the first field, or as the key that ends the drawing.
    for (const Circuit& circuit : kCircuits) {
        CircuitRun screen(circuit.number, 0, "n");
        EXPECT_EQ(screen.Run(), ScreenId::MainMenu) << circuit.number;
    }
}

TEST(CircuitScreen, RedrawsFromScratchEachTime) {
    CircuitRun screen(3, 1, "n", "<Enter><Enter>");
    screen.Run();
    const Framebuffer first = screen.px();
    screen.run.program.screen.FillBox(0, 0, 639, 479, 4);
    screen.Run();
    EXPECT_TRUE(screen.px() == first);
}

}  // namespace
}  // namespace kanalsim

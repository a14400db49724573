// A learner's whole road through each of the nine circuits: main menu,
// channel, overview (with the variant), entry of the worked example, "j",
// the result menu with the oscillograms and the frequency response, the
// after-views menu, the closing line input and back to the main menu.

#include <gtest/gtest.h>

#include <string>

#include "support/probe.h"
#include "support/shell_fixture.h"
#include "support/typed_design.h"

namespace kanalsim {
namespace {

struct TourCase {
    int circuit;
    int variant;
    Design design;
    const char* channel;
    std::string Name() const {
        return "Circuit" + std::to_string(circuit) + (variant ? "_divider_" : "_") + channel;
    }
};

std::vector<TourCase> Tours() {
    const struct {
        int circuit, variant;
        Design design;
    } forms[] = {
        {1, 0, Design::Source},       {2, 0, Design::Drain},       {2, 1, Design::DrainDivider},
        {3, 0, Design::Gate},         {3, 1, Design::GateDivider}, {4, 0, Design::Source},
        {5, 0, Design::Drain},        {5, 1, Design::DrainDivider}, {6, 0, Design::Gate},
        {6, 1, Design::GateDivider},  {7, 0, Design::Circuit7},    {8, 0, Design::Circuit8},
        {9, 0, Design::Circuit9},
    };
    std::vector<TourCase> tours;
    for (const char* channel : {"n", "p"})
        for (const auto& f : forms) tours.push_back({f.circuit, f.variant, f.design, channel});
    return tours;
}

class Tour : public ::testing::TestWithParam<TourCase> {};

TEST_P(Tour, FromTheMainMenuThroughTheViewsBackToTheMainMenu) {
    const TourCase& c = GetParam();
    Typed typed;
    if (c.design == Design::GateDivider || c.design == Design::Circuit9) typed.URs = 2;
    if (c.design == Design::Circuit7 || c.design == Design::Circuit8 || c.design == Design::Circuit9)
        typed.S = 25;
    typed.polarity = c.channel;
    const std::string script = std::string("s") + c.channel + (c.variant ? "<Right>" : "") +
                               std::to_string(c.circuit) + KeysOf(c.design, typed) +
                               "j"          // calculate
                               "o"          // the oscillograms and the frequency response
                               "<Enter>"    // after the views: the hint panel again
                               "1<Enter>";  // the closing line input
    ShellRun run(script);
    run.RunToEnd();
    const Program& p = run.program;
    EXPECT_EQ(p.circuitNumber, c.circuit);
    EXPECT_EQ(p.designVariant, 0) << "the main menu was drawn again";
    EXPECT_EQ(p.confirmKey, "j");
    EXPECT_EQ(p.resultMenuKey, "o");
    EXPECT_EQ(p.afterViewsKey, key::Char(key::kEnter));
    EXPECT_TRUE(p.designMeaningful);
    EXPECT_GT(p.record.Ra, 0);
    EXPECT_GT(p.record.rausg, 0);
    // The beep of the result menu, then each view's tone cue.
    const std::string tones = run.backend.ToneLog();
    EXPECT_EQ(tones.rfind("beep\n", 0), 0u) << tones;
    EXPECT_NE(tones.find("523 5\n784 5\n523 5\n659 5\n"), std::string::npos) << tones;
    // Back at the main menu: its title bar and its coloured columns.
    EXPECT_EQ(run.pixels().At(300, 8), p.colours.titleBarColour & 15);
    EXPECT_EQ(run.pixels().At(507, 185), p.colours.bgLightBlue & 15);
}

// After a design, F10 reopens its circuit from anywhere, the type pages
// included, for the channel and variant it was designed for.
TEST(NewCalculationTour, F10OnATypePageReopensTheDesignedCircuit) {
    Typed typed;
    typed.polarity = "n";
    const std::string design = std::string("sn<Right>2") + KeysOf(Design::DrainDivider, typed) + "j<Enter>";
    for (const char* from : {"", "u", "us", "umv"}) {
        ShellRun run(design + from + "<F10>");
        run.RunToEnd();
        const Program& p = run.program;
        EXPECT_EQ(p.circuitNumber, 2) << from;
        EXPECT_EQ(p.channelPolarity, "n") << from << ": the type pages leave it at \"p\"";
        EXPECT_EQ(p.designVariant, 1) << from << ": the main menu reset it";
        // The drain circuit's screen, drawn again, waits in its first field.
        EXPECT_GT(CountColour(run.pixels(), p.colours.fgBlue, Corners(1, 1, 638, 15)), 200) << from;
        EXPECT_EQ(run.pixels().At(545 - 15, 79), p.colours.fgWhite & 15) << from << ": the divider's FET circle";
    }
}

INSTANTIATE_TEST_SUITE_P(Program, Tour, ::testing::ValuesIn(Tours()),
                         [](const auto& param_info) { return param_info.param.Name(); });

}  // namespace
}  // namespace kanalsim

// A learner's whole road through each of the nine circuits (support/
// tour_keys.h has the keys), and all of them in one run of the program.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "support/probe.h"
#include "support/shell_fixture.h"
#include "support/tour_keys.h"
#include "support/typed_design.h"

namespace kanalsim {
namespace {

class Tour : public ::testing::TestWithParam<TourCase> {};

TEST_P(Tour, FromTheMainMenuThroughTheViewsBackToTheMainMenu) {
    const TourCase& c = GetParam();
    const std::string script = c.Keys();
    ShellRun run(script);
    run.RunToEnd();
    const Program& p = run.program;
    EXPECT_EQ(p.learner.circuitNumber, c.circuit);
    EXPECT_EQ(p.learner.variant, 0) << "the main menu was drawn again";
    EXPECT_TRUE(p.learner.finishedDesign) << "\"j\" confirmed the design";
    EXPECT_TRUE(p.learner.designMeaningful);
    EXPECT_GT(p.learner.record.Ra, 0);
    EXPECT_GT(p.learner.record.rausg, 0);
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
        EXPECT_EQ(p.learner.circuitNumber, 2) << from;
        EXPECT_EQ(p.learner.channel, Channel::N) << from << ": the type pages' P-channel symbols choose no channel";
        EXPECT_EQ(p.learner.variant, 1) << from << ": the main menu reset it";
        // The drain circuit's screen, drawn again, waits in its first field.
        EXPECT_GT(CountColour(run.pixels(), p.colours.fgBlue, Corners(1, 1, 638, 15)), 200) << from;
        EXPECT_EQ(run.pixels().At(545 - 15, 79), p.colours.fgWhite & 15) << from << ": the divider's FET circle";
    }
}

// All tours in one run, the type pages and the colour menu after them,
// ended through the exit question: the run scripts/memcheck-tour.sh
// watches, so it must really get everywhere and end by itself.
TEST(FullTour, OneRunTakesEveryTourAndEndsThroughTheExitQuestion) {
    ShellRun run(FullTourKeys());
    EXPECT_NO_THROW(RunScreens(run.program, ScreenId::MainMenu)) << "the keys ran out before the program ended";
    const std::string tones = run.backend.ToneLog();
    const auto count = [&tones](const std::string& what) {
        int n = 0;
        for (auto at = tones.find(what); at != std::string::npos; at = tones.find(what, at + 1)) ++n;
        return n;
    };
    const int tours = static_cast<int>(Tours().size());
    EXPECT_EQ(count("beep\n"), tours) << "a result menu per tour";
    EXPECT_EQ(count("523 5\n784 5\n523 5\n659 5\n"), tours) << "both signal views per tour";
    EXPECT_TRUE(tones.ends_with("1046 3\n440 3\n698 5\n")) << "ended by answering the exit question";
    const Program& p = run.program;
    EXPECT_EQ(p.learner.circuitNumber, 9);
    EXPECT_EQ(p.fetTypeKey, key::Char(key::kEnter)) << "left the type overview";
    EXPECT_EQ(p.mosTypeKey, "a") << "the last type page";
    EXPECT_EQ(p.schemeKey, "c");
}

// The script file the memory check runs is the one above.
TEST(FullTour, TheScriptFileHoldsTheTours) {
    const std::filesystem::path file = std::filesystem::path(KANALSIM_TEST_DATA) / "fixtures" / "full-tour.keys";
    const char* update = std::getenv("KANALSIM_UPDATE_GOLDENS");
    if (update && std::string_view(update) == "1") std::ofstream(file, std::ios::binary) << FullTourKeys();
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, FullTourKeys()) << file << " is stale: run with KANALSIM_UPDATE_GOLDENS=1 to write it again";
}

INSTANTIATE_TEST_SUITE_P(Program, Tour, ::testing::ValuesIn(Tours()),
                         [](const auto& param_info) { return param_info.param.Name(); });

}  // namespace
}  // namespace kanalsim

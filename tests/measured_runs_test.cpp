// The runs the benchmarks time must be the program's own: each measured
// screen ends on the picture the program shows when a learner reaches it
// from the main menu, and the tour really passes every screen.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "app/shell.h"
#include "measured_runs.h"
#include "support/shell_fixture.h"

namespace kanalsim {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The four notes that end each frequency response.
const std::string kViewsCue = "523 5\n784 5\n523 5\n659 5\n";

TEST(MeasuredScreens, AreReachedByTheirLeadAndEndOnThePictureTheProgramShows) {
    for (const ScreenRun& run : HeaviestScreens()) {
        const auto measured = PrepareScreen(run);
        ASSERT_TRUE(measured) << run.name << ": the lead does not reach the screen";
        RunPreparedScreen(run, *measured);

        ShellRun program(std::string(run.lead) + run.keys);
        program.RunToEnd();
        EXPECT_TRUE(measured->backend.pixels() == program.pixels()) << run.name;
        EXPECT_TRUE(measured->backend.display().palette == program.backend.display().palette) << run.name;
        EXPECT_EQ(measured->backend.ToneLog(), program.backend.ToneLog()) << run.name;
        if (run.screen == ScreenId::CircuitScreen) {
            EXPECT_EQ(measured->program.resultMenuKey, "o") << run.name;
            EXPECT_EQ(Count(measured->backend.ToneLog(), kViewsCue), 1u) << run.name << ": the views were not drawn";
        }
    }
}

// A lead that ends on another screen, or before the screen, is no way to it.
TEST(MeasuredScreens, ALeadThatMissesTheScreenIsRefused) {
    const ScreenRun misses[] = {
        {"type page for the overview", ScreenId::CircuitOverview, "us", ""},
        {"too short", ScreenId::CircuitScreen, "sn", ""},
        {"into the exit", ScreenId::JfetPage, "<Enter>j", ""},
    };
    for (const ScreenRun& run : misses) EXPECT_FALSE(PrepareScreen(run)) << run.name;
}

TEST(Tour, PassesEveryScreenEveryCircuitFormAndEveryScheme) {
    ShellRun run(TourScript());
    Program& p = run.program;
    std::set<ScreenId> visited;
    std::set<std::tuple<int, std::string, int>> circuits;  // circuit, channel, variant
    std::set<std::string> schemes;
    ScreenId id = ScreenId::MainMenu;
    int steps = 0;
    while (id != ScreenId::Exit && ++steps < 100000) {
        visited.insert(id);
        if (id == ScreenId::CircuitScreen) circuits.insert({p.circuitNumber, p.channelPolarity, p.designVariant});
        const ScreenId screen = id;
        id = RunScreen(id, p);  // a key script used up throws: the tour did not reach its end
        if (screen == ScreenId::ColourMenu) schemes.insert(p.schemeKey);
    }
    ASSERT_EQ(id, ScreenId::Exit);

    for (ScreenId screen : {ScreenId::MainMenu, ScreenId::ColourMenu, ScreenId::AskChannel, ScreenId::ConfirmExit,
                            ScreenId::FetTypeOverview, ScreenId::JfetPage, ScreenId::DepletionPage,
                            ScreenId::EnhancementPage, ScreenId::CircuitOverview, ScreenId::CircuitScreen})
        EXPECT_TRUE(visited.count(screen)) << "screen " << static_cast<int>(screen) << " not visited";

    std::set<std::tuple<int, std::string, int>> expected;
    for (const char* channel : {"n", "p"})
        for (int circuit = 1; circuit <= 9; ++circuit)
            for (int variant = 0; variant <= 1; ++variant)
                if (variant == 0 || circuit == 2 || circuit == 3 || circuit == 5 || circuit == 6)
                    expected.insert({circuit, channel, variant});
    EXPECT_EQ(circuits, expected);
    // Every circuit visit went through its solution into both views.
    EXPECT_EQ(Count(run.backend.ToneLog(), kViewsCue), expected.size());
    EXPECT_EQ(schemes, (std::set<std::string>{"\r", "c", "f", "w", "s"}));
}

}  // namespace
}  // namespace kanalsim

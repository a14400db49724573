// The screens the benchmarks time must be the program's own: each is
// reached along its lead and ends on the picture the program shows for
// the same keys.

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace kanalsim

// The shell's screens as a learner sees them, against reviewed pictures:
// each script ends where the program next asks for a key.

#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"
#include "support/shell_fixture.h"

namespace kanalsim {
namespace {

// Each case pairs a key script with a picture: the test plays the script to its end, then compares
// the display left behind with the golden picture of that name.
struct ScreenCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    const char* script;
};

class ShellScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ShellScreens, LookAsReviewed) {
    ShellRun run(GetParam().script);
    run.RunToEnd();
    EXPECT_TRUE(MatchesGolden(run.backend.display(), GetParam().name));
}

// In "fw" the f opens the colour menu and the w picks a scheme, which returns to the main menu;
// "f" alone stops in the colour menu.
INSTANTIATE_TEST_SUITE_P(Shell, ShellScreens,
                         ::testing::Values(ScreenCase{"main_menu_c", ""},
                                           ScreenCase{"main_menu_full_colour", "f<Enter>"},
                                           ScreenCase{"main_menu_f", "ff"},
                                           ScreenCase{"main_menu_w", "fw"},
                                           ScreenCase{"main_menu_s", "fs"},
                                           ScreenCase{"colour_menu", "f"},
                                           ScreenCase{"program_notes", "<F1>"},
                                           ScreenCase{"printing_notes", "<F2>"},
                                           ScreenCase{"channel_prompt", "s"},
                                           ScreenCase{"exit_question", "<Enter>"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace kanalsim

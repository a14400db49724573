// The FET type overview and the three type pages against reviewed
// pictures, in the white-background and the black-background scheme; each
// script ends where the screen waits for its key.

#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"
#include "support/shell_fixture.h"

namespace kanalsim {
namespace {

struct ScreenCase {
    const char* name;
    const char* script;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class EncyclopediaScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(EncyclopediaScreens, LookAsReviewed) {
    ShellRun run(GetParam().script);
    run.RunToEnd();
    EXPECT_TRUE(MatchesGolden(run.backend.display(), GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Encyclopedia, EncyclopediaScreens,
                         ::testing::Values(ScreenCase{"type_overview_c", "u"},
                                           ScreenCase{"jfet_page_c", "us"},
                                           ScreenCase{"depletion_page_c", "umv"},
                                           ScreenCase{"enhancement_page_c", "uma"},
                                           ScreenCase{"type_overview_f", "ffu"},
                                           ScreenCase{"jfet_page_f", "ffus"},
                                           ScreenCase{"depletion_page_f", "ffumv"},
                                           ScreenCase{"enhancement_page_f", "ffuma"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace kanalsim

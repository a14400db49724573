// The simulation screen: F8 after a design, the design beside the
// simulator's figures, the messages when there is nothing to compare, and
// the keys that leave it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/golden.h"
#include "support/shell_fixture.h"
#include "support/test_simulators.h"
#include "support/typed_design.h"

namespace kanalsim {
namespace {

std::string Into(int circuit, int variant, const char* channel) {
    return std::string("s") + channel + (variant ? "<Right>" : "") + std::to_string(circuit);
}

TEST(SimulationScreenPicture, Dev) {
    ShellRun run(Into(1, 0, "n") + KeysOf(Design::Source, Typed{}) + "j<F8>");
    run.backend.SetSimulator(std::make_unique<BatchSimulator>());
    run.RunToEnd();
    EXPECT_TRUE(MatchesGolden(run.backend.display(), "simulation_dev", "/tmp/simdev"));
}

}  // namespace
}  // namespace kanalsim

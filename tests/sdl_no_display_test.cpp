// The window program without a screen to show it on: one clear line and
// exit status 1, soon, instead of running invisibly until killed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/run_kanalsim.h"

namespace kanalsim {
namespace {

// Sets (or with nullopt removes) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlNoDisplay, SaysSoInOneLineAndExitsWithStatusOne) {
    struct Case {
        std::optional<std::string> display;
        std::string why;
    };
    // :999 has no server (the tests run on no display of that number).
    const std::vector<Case> cases = {{std::nullopt, "DISPLAY is not set"}, {":999", "cannot reach DISPLAY=:999"}};
    for (const Case& c : cases) {
        ScopedEnv display("DISPLAY", c.display);
        ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
        ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
        const auto start = std::chrono::steady_clock::now();
        const RunResult run = RunKanalsim("--mute", {}, Build::Windowed);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string label = c.display ? "DISPLAY=" + *c.display : "no DISPLAY";
        EXPECT_EQ(run.exit_code, 1) << label << "\n" << run.output;
        EXPECT_EQ(run.output, "kanalsim: no display (" + c.why + "); --headless runs without one\n") << label;
        EXPECT_LT(seconds, 10.0) << label;  // not running on, invisibly
    }
}

TEST(SdlNoDisplay, AnOffScreenDriverChosenByTheUserStillRuns) {
    // The explicit choice is honoured: the program starts and, with its
    // window closed at once, ends normally.
    ScopedEnv display("DISPLAY", std::nullopt);
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    const RunResult run = RunKanalsim("--mute & pid=$!; sleep 1; kill -0 $pid && echo running; kill $pid; wait $pid",
                                      {}, Build::Windowed);
    EXPECT_NE(run.output.find("running"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no display"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace kanalsim

// --screenshot-dir on the command line: a folder that is not there, or is
// not a folder, is refused with exit 2 before anything runs.

#include <gtest/gtest.h>

#include "support/run_kanalsim.h"
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

// Starts the real binary once per case and checks its exit code, its message and the state of the
// folder afterwards. Each test that needs a folder makes its own TempDir, and Quoted puts paths in
// single quotes so that the shell passes each as one word.
std::string Quoted(const fs::path& path) { return std::string("'").append(path.string()).append("'"); }

TEST(CliScreenshotDir, RefusesWhatIsNoFolderWithExit2) {
    TempDir dir;
    // The stream closes at the end of the statement, so the file exists before the first run.
    std::ofstream(dir.path() / "a-file") << "x";
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"--screenshot-dir " + Quoted(dir.path() / "missing"), "missing\" does not exist"},
        {"--screenshot-dir " + Quoted(dir.path() / "a-file"), "a-file\" is not a folder"},
        {"--screenshot-dir ''", "does not exist"},
        {"--headless --screenshot-dir " + Quoted(dir.path() / "missing"), "does not exist"},
        {"--screenshot-dir", "--screenshot-dir"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunKanalsim(c.args);
        EXPECT_EQ(r.exit_code, 2) << c.args << "\n" << r.output;
        // The option must be named in each refusal, even where the expected message is only "does
        // not exist".
        EXPECT_NE(r.output.find("--screenshot-dir"), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    // Refusing a missing folder must not create it as a side effect.
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

TEST(CliScreenshotDir, AcceptsAFolderAndWritesNothingThereUnasked) {
    TempDir dir;
    // The script is one plain key and asks for no picture, so the folder has to stay empty.
    const RunResult r = RunKanalsim("--headless --keys x --screenshot-dir " + Quoted(dir.path()));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(CliScreenshotDir, HelpNamesTheOption) {
    const RunResult help = RunKanalsim("--help");
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.output.find("--screenshot-dir"), std::string::npos) << help.output;
}

}  // namespace
}  // namespace kanalsim

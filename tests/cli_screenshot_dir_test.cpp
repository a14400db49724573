// --screenshot-dir on the command line: a folder that is not there, or is
// not a folder, is refused with exit 2 before anything runs. Without it
// nothing is checked at start: the program starts in any folder.

#include <gtest/gtest.h>

#include "support/run_kanalsim.h"
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"
#include <unistd.h>

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

// Starts the real binary once per case and checks its exit code, its message and the state of the
// folder afterwards. Each test that needs a folder makes its own TempDir, and Quoted puts paths in
// single quotes so that the shell passes each as one word.
std::string Quoted(const fs::path& path) { return std::string("'").append(path.string()).append("'"); }

TEST(CliScreenshotDir, RefusesWhatIsNoFolderWithExit2) {
    TempDir dir;
    std::ofstream(dir.path() / "a-file") << "x";
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"--screenshot-dir " + Quoted(dir.path() / "missing"),
         "--screenshot-dir needs a folder that exists and may be written to: folder \"" +
             (dir.path() / "missing").string() + "\" does not exist"},
        {"--screenshot-dir " + Quoted(dir.path() / "a-file"), "a-file\" is not a folder"},
        {"--screenshot-dir ''", "does not exist"},
        {"--headless --screenshot-dir " + Quoted(dir.path() / "missing"), "does not exist"},
        {"--screenshot-dir", "--screenshot-dir"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunKanalsim(c.args);
        EXPECT_EQ(r.exit_code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find("--screenshot-dir"), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

TEST(CliScreenshotDir, AcceptsAFolderAndWritesNothingThereUnasked) {
    TempDir dir;
    // The script is one plain key and asks for no picture, so the folder has to stay empty.
    const RunResult r = RunKanalsim("--headless --keys x --screenshot-dir " + Quoted(dir.path()));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A learner's desktop entry may start it in a folder it cannot write
// (a read-only share): only the folder asked for is checked, and the
// default one when a file is saved. Started here as an unprivileged user,
// since root may write anywhere.
TEST(CliScreenshotDir, StartsInAFolderThatCannotBeWrittenTo) {
    TempDir dir;
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir.path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    const std::string as_user = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const RunResult r = RunShell("cd " + Quoted(locked) + " && HOME=" + Quoted(locked) + " " + as_user +
                                 BinaryOf(Build::Headless) + " --headless --keys x 2>&1");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output, "");
    const RunResult asked = RunShell("cd " + Quoted(locked) + " && " + as_user + BinaryOf(Build::Headless) +
                                     " --headless --keys x --screenshot-dir . 2>&1");
    EXPECT_EQ(asked.exit_code, 2) << asked.output;
    EXPECT_NE(asked.output.find("--screenshot-dir needs a folder that exists and may be written to: folder \".\" "
                                "cannot be written to"),
              std::string::npos)
        << asked.output;
}

TEST(CliScreenshotDir, HelpNamesTheOption) {
    const RunResult help = RunKanalsim("--help");
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.output.find("--screenshot-dir"), std::string::npos) << help.output;
}

}  // namespace
}  // namespace kanalsim

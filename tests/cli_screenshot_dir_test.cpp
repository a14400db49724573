// --screenshot-dir on the command line: a folder that is not there, or is
// not a folder, is refused with exit 2 before anything runs.

#include <gtest/gtest.h>

#include "support/run_kanalsim.h"
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return std::string("'").append(path.string()).append("'"); }

TEST(CliScreenshotDir, RefusesWhatIsNoFolderWithExit2) {
    TempDir dir;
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
        EXPECT_NE(r.output.find("--screenshot-dir"), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

TEST(CliScreenshotDir, AcceptsAFolderAndWritesNothingThereUnasked) {
    TempDir dir;
    const RunResult r = RunKanalsim("--headless --keys x --screenshot-dir " + Quoted(dir.path()));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A learner may start the program in a folder they cannot write to (a
// shared drive, "/"): only a folder asked for must be writable. Root writes
// anywhere, so as root the program runs as "nobody", from a copy that
// nobody can reach wherever the build tree is.
TEST(CliScreenshotDir, RunsInAFolderItCannotWriteToUnlessAskedToSaveThere) {
    TempDir dir;
    const auto open_to_all = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir.path(), open_to_all);
    const fs::path binary = dir.path() / "kanalsim-headless";
    fs::copy_file(BinaryOf(Build::Headless), binary);
    fs::permissions(binary, open_to_all);
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, open_to_all & ~fs::perms::owner_write);
    const fs::path out = dir.path() / "out";
    fs::create_directory(out);
    fs::permissions(out, fs::perms::all);
    const std::string as_user = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string picture = Quoted(out / "menu.png");
    const struct {
        std::string args;
        int exit_code;
        const char* message;
    } cases[] = {
        {"--headless --keys x --screenshot " + picture, 0, ""},
        {"--headless --keys x --screenshot-dir " + Quoted(out) + " --screenshot " + picture, 0, ""},
        {"--headless --keys x --screenshot-dir . --screenshot " + picture, 2, "\".\" cannot be written to"},
    };
    for (const auto& c : cases) {
        fs::remove(out / "menu.png");
        const RunResult r =
            RunShell("cd " + Quoted(locked) + " && " + as_user + Quoted(binary) + " " + c.args + " 2>&1");
        EXPECT_EQ(r.exit_code, c.exit_code) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_EQ(fs::exists(out / "menu.png"), c.exit_code == 0) << c.args;
    }
    EXPECT_TRUE(fs::is_empty(locked));
    fs::permissions(locked, fs::perms::owner_all);
}

TEST(CliScreenshotDir, HelpNamesTheOption) {
    const RunResult help = RunKanalsim("--help");
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.output.find("--screenshot-dir"), std::string::npos) << help.output;
}

}  // namespace
}  // namespace kanalsim

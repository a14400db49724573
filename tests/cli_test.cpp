// The command line as a user meets it: bad options and scripts are refused
// with a message and exit 2 before anything runs; a headless run writes its
// screenshot, tone log and record.

#include <gtest/gtest.h>

#include "support/run_kanalsim.h"
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/image/png.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test has a folder of its own: suites of two builds may run at once.
class CliTest : public ::testing::Test {
protected:
    std::string In(const std::string& name) const { return dir_.File(name); }
    TempDir dir_;
};

TEST_F(CliTest, RefusesBadUsageWithExit2AndAMessage) {
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"--bogus", "--bogus"},
        {"--scale 0", "--scale"},
        {"--scale two", "--scale"},
        {"--keys x", "--keys needs --headless"},
        {"--headless --keys x --keys-file y", "either --keys or --keys-file"},
        {"--headless --screenshot shot.bmp", ".png"},
        {"--headless --keys '<Enterr>'", "Enterr"},
        {"--headless --keys-file /nonexistent/keys.txt", "/nonexistent/keys.txt"},
    };
    for (const auto& c : cases) {
        const std::string shot = In("never.png");
        const RunResult r = RunKanalsim(c.args + " ");
        EXPECT_EQ(r.exit_code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST_F(CliTest, BadScriptRunsNothing) {
    const RunResult r = RunKanalsim("--headless --keys 'ab<F13>' --screenshot " + In("s.png") + " --tones " +
                                    In("t.txt"));
    EXPECT_EQ(r.exit_code, 2) << r.output;
    EXPECT_FALSE(fs::exists(In("s.png")));
    EXPECT_FALSE(fs::exists(In("t.txt")));
}

TEST_F(CliTest, HelpAndVersionExitZero) {
    const RunResult help = RunKanalsim("--help");
    EXPECT_EQ(help.exit_code, 0);
    for (const char* option : {"--scale", "--fullscreen", "--mute", "--headless", "--keys", "--keys-file",
                               "--screenshot", "--tones", "--record"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    const RunResult version = RunKanalsim("--version");
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_NE(version.output.find(KANALSIM_VERSION), std::string::npos) << version.output;
}

TEST_F(CliTest, HeadlessRunWritesScreenshotTonesAndRecord) {
    std::ofstream(In("keys.txt")) << "x\n<shot " << In("mid.png") << ">\n";
    const RunResult r = RunKanalsim("--headless --keys-file " + In("keys.txt") + " --screenshot " + In("end.png") +
                                    " --tones " + In("tones.txt") + " --record " + In("record.json"));
    ASSERT_EQ(r.exit_code, 0) << r.output;
    for (const char* name : {"mid.png", "end.png"}) {
        const RgbImage image = ReadPng(In(name));
        EXPECT_EQ(image.width, kScreenWidth) << name;
        EXPECT_EQ(image.height, kScreenHeight) << name;
    }
    EXPECT_TRUE(fs::exists(In("tones.txt")));
    EXPECT_EQ(ReadText(In("record.json")), "{}\n");
}

// Two test runs side by side (the debug and the sanitize suite) must not
// share a folder: each TempDir is new, and it leaves nothing behind.
TEST(TempDir, EachIsANewEmptyFolderRemovedAfterwards) {
    fs::path first_path;
    {
        TempDir first;
        TempDir second;
        first_path = first.path();
        EXPECT_NE(first.path(), second.path());
        for (const TempDir* dir : {&first, &second}) {
            EXPECT_TRUE(fs::is_directory(dir->path()));
            EXPECT_TRUE(fs::is_empty(dir->path()));
        }
        fs::create_directories(first.path() / "sub");
        std::ofstream(first.File("sub/file.txt")) << "x";
    }
    EXPECT_FALSE(fs::exists(first_path));
}

}  // namespace
}  // namespace kanalsim

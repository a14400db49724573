// The command line as a user meets it: bad options and scripts are refused
// with a message and exit 2 before anything runs; a headless run writes its
// screenshot, tone log and record.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_kanalsim.h"
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "design/design_record.h"
#include "platform/headless/key_script.h"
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

// Each refusal is one line that says what is wrong and what is allowed,
// the same from both binaries, and nothing runs.
TEST_F(CliTest, EveryRefusedOptionSaysWhatIsWrongAndWhatIsAllowed) {
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"--scale=2 --Scale 3", "unknown option \"--Scale\""},
        {"foo", "unexpected argument \"foo\": kanalsim takes options only"},
        {"-x", "unexpected argument \"-x\": kanalsim takes options only"},
        {"--headless --", "unexpected argument \"--\": kanalsim takes options only"},
        {"--scale 0", "--scale must be a whole number from 1 to 16, not \"0\""},
        {"--scale 17", "--scale must be a whole number from 1 to 16, not \"17\""},
        {"--scale -1", "--scale must be a whole number from 1 to 16, not \"-1\""},
        {"--scale two", "--scale must be a whole number from 1 to 16, not \"two\""},
        {"--scale 2.5", "--scale must be a whole number from 1 to 16, not \"2.5\""},
        {"--scale=99999999999", "--scale must be a whole number from 1 to 16, not \"99999999999\""},
        {"--scale ''", "--scale must be a whole number from 1 to 16, not \"\""},
        {"--scale", "--scale needs a value: a whole number from 1 to 16"},
        {"--scale --mute", "--scale needs a value: a whole number from 1 to 16"},
        {"--scale 2 --scale 3", "--scale is given twice: give it once"},
        {"--scaling fuzzy", "--scaling must be \"sharp\" or \"integer\", not \"fuzzy\""},
        {"--scaling=Sharp", "--scaling must be \"sharp\" or \"integer\", not \"Sharp\""},
        {"--scaling", "--scaling needs a value: \"sharp\" or \"integer\""},
        {"--fullscreen=yes", "--fullscreen takes no value, not \"yes\""},
        {"--mute=1", "--mute takes no value, not \"1\""},
        {"--mute --mute", "--mute is given twice: give it once"},
        {"--headless=no", "--headless takes no value, not \"no\""},
        {"--screenshot-dir", "--screenshot-dir needs a value: a folder"},
        {"--keys x", "--keys needs --headless"},
        {"--keys-file k.txt", "--keys-file needs --headless"},
        {"--screenshot s.png", "--screenshot needs --headless"},
        {"--tones t.txt", "--tones needs --headless"},
        {"--record r.json", "--record needs --headless"},
        {"--netlist n.cir", "--netlist needs --headless"},
        {"--simulation s.json", "--simulation needs --headless"},
        {"--headless --keys", "--keys needs a value: a key script"},
        {"--headless --keys x --keys y", "--keys is given twice: give it once"},
        {"--headless --keys x --keys-file y", "give either --keys or --keys-file, not both"},
        {"--headless --keys-file", "--keys-file needs a value: a file name"},
        {"--headless --screenshot shot.bmp", "--screenshot must name a file ending in .png or a device, not \"shot.bmp\""},
        {"--headless --screenshot .png", "--screenshot must name a file ending in .png or a device, not \".png\""},
        {"--headless --screenshot /dev", "--screenshot must name a file ending in .png or a device, not \"/dev\""},
        {"--headless --screenshot", "--screenshot needs a value: a file name ending in .png"},
        {"--headless --tones", "--tones needs a value: a file name"},
        {"--headless --record", "--record needs a value: a file name"},
        {"--headless --netlist", "--netlist needs a value: a file name"},
        {"--headless --simulation", "--simulation needs a value: a file name"},
        {"--headless --keys '<Enterr>'", "key script: unknown key name \"<Enterr>\" at position 1"},
        {"--headless --keys 'x<wait 86401>y'",
         "key script: \"<wait 86401>\" waits more than 24 hours (86400 s), the limit of a run without a key, at "
         "position 2"},
        {"--headless --keys-file /nonexistent/keys.txt",
         "cannot read key script file \"/nonexistent/keys.txt\": " + std::string(std::strerror(ENOENT))},
    };
    for (const auto& c : cases) {
        for (const Build build : {Build::Headless, Build::Windowed}) {
            const RunResult r = RunKanalsim(c.args, {}, build);
            EXPECT_EQ(r.exit_code, 2) << BinaryOf(build) << " " << c.args << "\n" << r.output;
            // The line, and for an option the way to the list of options.
            const std::string line = "kanalsim: " + c.message + "\n";
            EXPECT_TRUE(r.output == line || r.output == line + "Run with --help for the options.\n")
                << BinaryOf(build) << " " << c.args << "\n" << r.output;
        }
    }
}

// Values may follow an option or be joined to it by "=".
TEST_F(CliTest, TakesValuesEitherWay) {
    for (const char* args : {"--headless --scale=3 --scaling integer --keys=x", "--headless --scaling=sharp --keys x"}) {
        const RunResult r = RunKanalsim(args);
        EXPECT_EQ(r.exit_code, 0) << args << "\n" << r.output;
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
    // Each option on a line of its own with what it does, as --help says it.
    for (const char* line : {"  --scale N              window size: N times 640 x 480, a whole number from 1",
                             "  --scaling MODE         how the picture fills a larger window or the full",
                             "  --fullscreen           start in full screen (F11 switches)",
                             "  --mute                 start without sound (Ctrl+M switches)",
                             "  --screenshot-dir DIR   the folder F12 saves pictures and F9 netlists into; it",
                             "  --headless             run without a window", "  --keys TEXT            the key script",
                             "  --keys-file FILE       the key script from a regular file of at most 16 MB",
                             "  --screenshot FILE.png  write the last screen as a 640 x 480 PNG",
                             "  --tones FILE           write the tones played",
                             "  --record FILE          write the design record as JSON",
                             "  --netlist FILE         write the last finished design as a SPICE netlist",
                             "  --simulation FILE      write what the simulation screen (F8) showed last as",
                             "  --help ", "  --version "})
        EXPECT_NE(help.output.find(std::string("\n") + line), std::string::npos) << line;
    EXPECT_EQ(help.output.find("CLI"), std::string::npos);
    for (std::size_t start = 0, end; (end = help.output.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 79u) << help.output.substr(start, end - start);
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
    // No design yet: every field of the record under its name, as it starts.
    std::ifstream in(In("record.json"));
    const nlohmann::json record = nlohmann::json::parse(in);
    EXPECT_EQ(record.size(), DesignValueFields().size() + DesignTextFields().size());
    for (const DesignValueField& field : DesignValueFields()) EXPECT_EQ(record.at(field.name), 0) << field.name;
    for (const DesignTextField& field : DesignTextFields()) EXPECT_EQ(record.at(field.name), "") << field.name;
}

TEST_F(CliTest, AcceptsAScaleInItsRange) {
    for (const char* scale : {"1", "16", "+3"}) {
        const RunResult r = RunKanalsim(std::string("--headless --scale ") + scale);
        EXPECT_EQ(r.exit_code, 0) << scale << "\n" << r.output;
    }
}

std::string Quoted(const std::string& text) { return std::string("'").append(text).append("'"); }

// Outputs are checked before the run, not after it: a long run must not
// end in "cannot write". Nothing is written and nothing runs.
TEST_F(CliTest, RefusesOutputsThatCannotBeWrittenBeforeTheRun) {
    std::ofstream(In("file.txt")) << "x";
    fs::create_directory(In("folder"));
    // Other names of one file: links to files not made yet, a linked
    // folder, a hard link.
    fs::create_symlink("s.png", In("link.png"));
    fs::create_directory(In("real"));
    fs::create_directory_symlink("real", In("linked"));
    fs::create_symlink("linked/b.png", In("b-link.png"));
    fs::create_hard_link(In("file.txt"), In("hard.txt"));
    ASSERT_EQ(::mkfifo(In("pipe").c_str(), 0600), 0);
    MakeSocketFile(In("socket"));
    const std::string keys = "--headless --keys " + Quoted("x<shot " + In("mid.png") + ">") + " ";
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {keys + "--tones " + In("missing/t.txt"), "--tones: cannot write \"" + In("missing/t.txt") + "\": folder"},
        {keys + "--record " + In("file.txt/r.json"), "--record: cannot write \"" + In("file.txt/r.json") + "\""},
        {keys + "--screenshot " + In("file.txt/sub/s.png"), "--screenshot: cannot write"},
        {keys + "--record " + In("folder"), "--record: \"" + In("folder") + "\" is a folder"},
        {"--headless --keys " + Quoted("<shot " + In("missing/s.png") + ">"),
         "<shot " + In("missing/s.png") + ">: cannot write"},
        {keys + "--tones " + In("same.txt") + " --record " + In("./same.txt"),
         "--tones and --record both write \"" + In("./same.txt") + "\""},
        {keys + "--screenshot " + In("mid.png"), "--screenshot and <shot " + In("mid.png") + "> both write"},
        {"--headless --keys " + Quoted("<shot " + In("s.png") + ">x<shot " + In("s.png") + ">"),
         "<shot " + In("s.png") + "> and <shot " + In("s.png") + "> both write"},
        {keys + "--tones ''", "--tones: no file name given"},
        {keys + "--screenshot " + In("s.png") + " --record " + In("link.png"),
         "--screenshot and --record both write \"" + In("link.png") + "\""},
        {keys + "--screenshot " + In("real/b.png") + " --tones " + In("b-link.png"),
         "--screenshot and --tones both write \"" + In("b-link.png") + "\""},
        {keys + "--tones " + In("linked/t.txt") + " --record " + In("real/t.txt"),
         "--tones and --record both write \"" + In("real/t.txt") + "\""},
        {keys + "--tones " + In("file.txt") + " --record " + In("hard.txt"),
         "--tones and --record both write \"" + In("hard.txt") + "\""},
        // Only a character device is written without ".png".
        {keys + "--screenshot " + In("pipe"), "--screenshot must name a file ending in .png or a device"},
        {keys + "--record " + In("socket"), "--record: \"" + In("socket") + "\" is neither a file nor"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunKanalsim(c.args);
        EXPECT_EQ(r.exit_code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    EXPECT_FALSE(fs::exists(In("mid.png"))) << "the run started";
    EXPECT_FALSE(fs::exists(In("same.txt")));
    EXPECT_TRUE(fs::is_empty(In("folder")));
    EXPECT_FALSE(fs::exists(In("s.png")));
    EXPECT_TRUE(fs::is_empty(In("real")));
}

// A device takes any number of outputs, the picture too under its own
// name: nothing is overwritten.
TEST_F(CliTest, WritesOutputsToADevice) {
    fs::create_symlink("/dev/null", In("null.png"));
    for (const std::string& args : std::vector<std::string>{
             "--headless --keys x --tones /dev/null --record /dev/null --screenshot " + In("null.png"),
             "--headless --keys 'x<shot /dev/null>y' --tones /dev/null --record /dev/null --screenshot /dev/null",
             "--headless --keys x --screenshot=/dev/zero"}) {
        const RunResult r = RunKanalsim(args);
        EXPECT_EQ(r.exit_code, 0) << args << "\n" << r.output;
    }
    EXPECT_TRUE(fs::is_symlink(In("null.png")));
}

// A key after a wait of 24 hours is pressed at the limit and taken a
// moment later: the run goes on. A longer wait would only end at the
// limit, so it is refused before anything runs.
TEST_F(CliTest, AWaitMayLastUpTo24Hours) {
    const struct {
        std::string keys;
        int exit_code;
        std::string message;
    } cases[] = {
        {"x<wait 86400>x<wait 43200><F9><wait 43200>x", 0, ""},
        {"x<wait 86400.5>x", 2, "\"<wait 86400.5>\" waits more than 24 hours (86400 s)"},
        {"x<wait 86400>x<wait 43200><F9><wait 43201>x", 2,
         "\"<wait 43201>\" brings the waits before one key to 86401 s, more than 24 hours (86400 s), the limit of "
         "a run without a key, at position 31"},
    };
    for (const auto& c : cases) {
        fs::remove(In("s.png"));
        const RunResult r = RunKanalsim("--headless --keys " + Quoted(c.keys) + " --screenshot " + In("s.png"));
        EXPECT_EQ(r.exit_code, c.exit_code) << c.keys << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.keys << "\n" << r.output;
        EXPECT_EQ(fs::exists(In("s.png")), c.exit_code == 0) << c.keys;
    }
}

// Each write is checked once the file is closed: a full disk (here
// /dev/full) fails the run with the system's reason.
TEST_F(CliTest, AFailedWriteExitsNonZeroWithTheReason) {
    fs::create_symlink("/dev/full", In("full.png"));
    const std::string reason = std::strerror(ENOSPC);
    const struct {
        std::string args;
        std::string names;
    } cases[] = {
        {"--headless --keys x --record /dev/full", "\"/dev/full\""},
        {"--headless --keys x --screenshot " + In("full.png"), "\"" + In("full.png") + "\""},
        {"--headless --keys " + Quoted("x<shot " + In("full.png") + ">y"), "\"" + In("full.png") + "\""},
    };
    for (const auto& c : cases) {
        const RunResult r = RunKanalsim(c.args);
        EXPECT_EQ(r.exit_code, 1) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.names), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(reason), std::string::npos) << c.args << "\n" << r.output;
    }
}

// A file size limit makes the write fail part-way, for root as well: the
// old file stays as it was, and no piece of the new one is left.
TEST_F(CliTest, AFailedWriteLeavesTheOldFile) {
    std::ofstream(In("shot.png")) << "old picture";
    const RunResult r = RunKanalsim("--headless --keys f --screenshot " + In("shot.png"),
                                    {.before = "trap '' XFSZ; ulimit -f 1", .give_up_after = 0});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find(std::strerror(EFBIG)), std::string::npos) << r.output;
    EXPECT_EQ(ReadText(In("shot.png")), "old picture");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"shot.png"});
}

// A folder, a pipe or an endless device is no key script, and a huge file
// is refused before it is read. A pipe must not block the program.
TEST_F(CliTest, KeysFileMustBeARegularFileOfAtMost16MB) {
    ASSERT_EQ(::mkfifo(In("pipe").c_str(), 0600), 0);
    std::ofstream(In("huge.txt")).close();
    fs::resize_file(In("huge.txt"), kMaxKeyScriptBytes + 1);
    std::ofstream(In("largest.txt")).close();
    fs::resize_file(In("largest.txt"), kMaxKeyScriptBytes);  // zero bytes: refused as control characters
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {dir_.path().string(), "key script file \"" + dir_.path().string() + "\" is a folder"},
        {In("pipe"), "\"" + In("pipe") + "\" is not a regular file"},
        {"/dev/zero", "\"/dev/zero\" is not a regular file"},
        {In("huge.txt"), "\"" + In("huge.txt") + "\" is larger than 16 MB"},
        {In("largest.txt"), "raw control character 0x00 at byte offset 0"},
        {In("missing.txt"), "cannot read key script file \"" + In("missing.txt") + "\": " + std::strerror(ENOENT)},
    };
    for (const auto& c : cases) {
        const RunResult r = RunKanalsim("--headless --keys-file " + c.file, {.before = "", .give_up_after = 60});
        EXPECT_EQ(r.exit_code, 2) << c.file << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.file << "\n" << r.output;
    }
}

TEST_F(CliTest, ControlCharactersInAKeysFileAreRefusedWithTheirPlace) {
    std::ofstream(In("keys.txt")) << "fw\nx\ty\n";
    const RunResult r = RunKanalsim("--headless --keys-file " + In("keys.txt"));
    EXPECT_EQ(r.exit_code, 2) << r.output;
    EXPECT_NE(r.output.find("raw control character 0x09 (write \"<Tab>\") at byte offset 4 (line 2, column 2)"),
              std::string::npos)
        << r.output;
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

// kanalsim-headless is kanalsim without the window: the same command line
// gives the same run, the same messages and the same files; without
// --headless it refuses at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_kanalsim.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(HeadlessBinary, RunsEveryHeadlessCommandLineAsKanalsimDoes) {
    const struct {
        const char* name;
        std::string args;  // "@" is the run's own folder
        const char* files[3];
    } cases[] = {
        {"a design through the views",
         "--headless --keys 'sn120<Enter>3<Enter>2<Enter><Enter>3.5<Enter>20<Enter>20<Enter>100<Enter>jo' "
         "--screenshot @/end.png --tones @/tones.txt --record @/record.json",
         {"end.png", "tones.txt", "record.json"}},
        {"a type page with a screenshot on the way", "--headless --keys 'us<shot @/page.png>x' --screenshot @/end.png",
         {"page.png", "end.png"}},
        {"a bad script", "--headless --keys 'ab<F13>' --screenshot @/never.png", {}},
        {"an output that cannot be written", "--headless --keys x --record @/missing/r.json", {}},
        {"window options beside --headless", "--headless --scale 3 --mute --fullscreen --screenshot @/menu.png",
         {"menu.png"}},
        {"a refused option", "--headless --scaling wide --keys x", {}},
        {"a device for every output", "--headless --keys 'x<shot /dev/null>y' --screenshot /dev/null --record /dev/null",
         {}},
        {"a wait of a day", "--headless --keys 'x<wait 86400>y' --screenshot @/day.png", {"day.png"}},
        {"a wait of more than a day", "--headless --keys 'x<wait 86400.5>y' --screenshot @/never.png", {}},
        {"an option given twice", "--headless --mute --mute", {}},
        {"help", "--help", {}},
        {"version", "--version", {}},
    };
    for (const auto& c : cases) {
        TempDir windowed_dir, headless_dir;
        const std::string windowed_folder = windowed_dir.path().string();
        const std::string headless_folder = headless_dir.path().string();
        const RunResult windowed = RunKanalsim(ReplaceAll(c.args, "@", windowed_folder), {}, Build::Windowed);
        const RunResult headless = RunKanalsim(ReplaceAll(c.args, "@", headless_folder));
        EXPECT_EQ(headless.exit_code, windowed.exit_code) << c.name << "\n" << headless.output;
        // Messages may name the run's folder; each names its own.
        EXPECT_EQ(ReplaceAll(headless.output, headless_folder, "@"), ReplaceAll(windowed.output, windowed_folder, "@"))
            << c.name;
        for (const char* file : c.files) {
            if (!file) continue;
            ASSERT_TRUE(fs::exists(windowed_dir.path() / file)) << c.name << ": kanalsim wrote no " << file;
            EXPECT_EQ(headless_dir.Read(file), windowed_dir.Read(file))
                << c.name << ": " << file;
        }
    }
}

// Whatever else the command line asks, without --headless there is no
// window to open: one line that says what to do, exit 2, and no run.
TEST(HeadlessBinary, RefusesToOpenAWindow) {
    for (const char* args : {"", "--mute", "--scale 3", "--fullscreen", "--screenshot-dir ."}) {
        const RunResult r = RunKanalsim(args, {.before = "", .give_up_after = 60});
        EXPECT_EQ(r.exit_code, 2) << "'" << args << "'\n" << r.output;
        EXPECT_EQ(r.output,
                  "kanalsim: this build has no window: run it with --headless, or start kanalsim built with SDL\n")
            << "'" << args << "'";
    }
}

}  // namespace
}  // namespace kanalsim

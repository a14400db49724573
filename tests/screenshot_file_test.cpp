// Screenshot files: names from the local time, the next free name, and
// saving that never replaces a file, reports a missing folder and writes
// the picture through its palette.

#include "platform/image/screenshot_file.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image/png.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

// Takes the year and month as people write them; std::tm counts years from 1900 and months from 0,
// so 2026 and 12 are stored as 126 and 11. The weekday, day of the year and daylight flag stay
// zero.
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// One fixed moment for most of the tests, so the expected names are known in advance and repeated
// saves compete for the same second.
const std::tm kTime = LocalTime(2026, 12, 22, 15, 30, 0);

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string, so it shows up as a mismatch against any non-empty expectation.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement, so the bytes are in the
// file before the next line runs. Existing content is replaced.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A directory iterator gives entries in no particular order, so the names are sorted to compare
// with a fixed list. Entries of every kind are listed, not only regular files.
std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every index in bands, with a background that is none of the fixed colours.
Display Picture() {
    Display display;
    display.palette.SetBackgroundEga(20);
    // Bands are 8 pixels wide and 5 high and step by one in both directions: pixel (17, 12) gets 2
    // + 2 = 4, and (120, 5) gets 15 + 1 = 16, which wraps to 0. Swapped axes or shifted rows
    // therefore change the picture.
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) display.pixels.Set(x, y, (x / 8 + y / 5) % 16);
    return display;
}

// The size is checked first because the loop below indexes the image by the screen's dimensions. A
// failed ASSERT leaves only this helper; the calling test goes on.
void ExpectSamePicture(const RgbImage& image, const Display& display) {
    ASSERT_EQ(image.width, kScreenWidth);
    ASSERT_EQ(image.height, kScreenHeight);
    // Wrong pixels are counted and reported once, so a broken picture gives one failure instead of
    // one for each pixel.
    int wrong = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (!(image.At(x, y) == display.palette[display.pixels.At(x, y)])) ++wrong;
    EXPECT_EQ(wrong, 0);
}

// Counter 1 adds no suffix; from 2 on the number follows the time without padding. The rows with
// single-digit months, days and hours pin the zero padding of the date and time.
TEST(ScreenshotName, IsTheLocalTimeWithACounterFromTheSecondOn) {
    const struct {
        std::tm time;
        int n;
        const char* name;
    } cases[] = {
        {kTime, 1, "kanalsim-20261222-153000.png"},
        {kTime, 2, "kanalsim-20261222-153000-2.png"},
        {kTime, 3, "kanalsim-20261222-153000-3.png"},
        {kTime, 12, "kanalsim-20261222-153000-12.png"},
        {LocalTime(2027, 1, 2, 3, 4, 5), 1, "kanalsim-20270102-030405.png"},
        {LocalTime(1999, 10, 31, 23, 59, 59), 1, "kanalsim-19991031-235959.png"},
        {LocalTime(2030, 6, 7, 0, 0, 0), 2, "kanalsim-20300607-000000-2.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenshotName(c.time, c.n), c.name) << c.name;
}

TEST(NextScreenshotPath, IsTheFirstNameWithNoFile) {
    const std::string base = ScreenshotName(kTime, 1);
    const std::string second = ScreenshotName(kTime, 2);
    const std::string third = ScreenshotName(kTime, 3);
    const struct {
        std::vector<std::string> present;
        std::string expected;
    } cases[] = {
        {{}, base},
        {{base}, second},
        {{base, second}, third},
        {{second}, base},                                  // a gap is used
        {{ScreenshotName(LocalTime(2026, 12, 22, 15, 30, 1), 1)}, base},  // another second
    };
    for (const auto& c : cases) {
        // Each row starts in its own folder, so files made for one row can't take names in the
        // next.
        TempDir dir;
        for (const std::string& name : c.present) WriteBytes(dir.path() / name, "taken");
        EXPECT_EQ(NextScreenshotPath(dir.path(), kTime), dir.path() / c.expected) << c.expected;
    }
}

TEST(SaveScreenshotExclusive, WritesThePictureThroughItsPalette) {
    TempDir dir;
    const Display display = Picture();
    const ScreenshotResult result = SaveScreenshotExclusive(display, dir.path(), kTime);
    // Stops here if nothing was saved, since the checks below read the file back.
    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_EQ(result.path, dir.path() / ScreenshotName(kTime, 1));
    // The picture must be the only entry, so a helper file left behind by the save would fail
    // here.
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{ScreenshotName(kTime, 1)});
    ExpectSamePicture(ReadPng(result.path.string()), display);
}

TEST(SaveScreenshotExclusive, CountsOnAndNeverReplacesAFile) {
    TempDir dir;
    const fs::path base = dir.path() / ScreenshotName(kTime, 1);
    WriteBytes(base, "the user's own file");
    // A dangling link must not be followed into creating its target.
    const fs::path target = dir.path() / "elsewhere.png";
    // The link occupies the third name although its target doesn't exist. fs::exists follows links
    // and would call that name free, so the save has to notice the link itself.
    fs::create_symlink(target, dir.path() / ScreenshotName(kTime, 3));

    const Display display = Picture();
    std::vector<fs::path> written;
    // The time is the same in each round, so only the counter can tell the files apart. Name 1 is
    // taken by the file and 3 by the link, which leaves 2, 4 and 5.
    for (int i = 0; i < 3; ++i) {
        const ScreenshotResult result = SaveScreenshotExclusive(display, dir.path(), kTime);
        ASSERT_TRUE(result.saved) << result.error;
        written.push_back(result.path);
    }
    const std::vector<fs::path> expected = {dir.path() / ScreenshotName(kTime, 2),
                                            dir.path() / ScreenshotName(kTime, 4),
                                            dir.path() / ScreenshotName(kTime, 5)};
    EXPECT_EQ(written, expected);
    EXPECT_EQ(ReadBytes(base), "the user's own file");
    EXPECT_FALSE(fs::exists(target));
    for (const fs::path& path : written) ExpectSamePicture(ReadPng(path.string()), display);
}

TEST(SaveScreenshotExclusive, ReportsAFolderThatIsNotThere) {
    TempDir dir;
    // The paths are only text at this point; "a-file" is created below, before the loop uses them.
    // A path that leads through a file counts as not found, while the file itself is reported as
    // not being a folder.
    const struct {
        fs::path folder;
        std::string reason;
    } cases[] = {
        {dir.path() / "missing", "Ordner nicht gefunden"},
        {dir.path() / "missing" / "deeper", "Ordner nicht gefunden"},
        {dir.path() / "a-file", "kein Ordner"},
        {dir.path() / "a-file" / "sub", "Ordner nicht gefunden"},
    };
    WriteBytes(dir.path() / "a-file", "x");
    for (const auto& c : cases) {
        const ScreenshotResult result = SaveScreenshotExclusive(Picture(), c.folder, kTime);
        EXPECT_FALSE(result.saved) << c.folder;
        EXPECT_EQ(result.error, c.reason) << c.folder;
    }
    // A failed save must also not create the missing folder or anything else.
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"a-file"});
}

// The error a save reports into a folder no one may write to. Root may
// write anywhere, so as root the save runs in a child process that has
// become the user "nobody" first.
std::string ErrorSavingUnprivileged(const std::function<std::string()>& save) {
    // An ordinary user is already bound by the folder's permissions, so the save can run in this
    // process.
    if (::geteuid() != 0) return save();
    int pipe_ends[2];
    // After the fork the child has its own copy of memory, so the error text has to come back
    // through a pipe.
    if (::pipe(pipe_ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        // The group is changed first, because after setuid the process no longer has the right to
        // change it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        const std::string error = save();
        // The child leaves with _exit so that it doesn't run destructors or flush output buffers
        // copied from the parent, and doesn't carry on with the remaining tests.
        const bool written = ::write(pipe_ends[1], error.data(), error.size()) == static_cast<ssize_t>(error.size());
        ::_exit(written ? 0 : 4);
    }
    ::close(pipe_ends[1]);
    std::string error;
    char buffer[256];
    // read returns 0 only once every write end is closed. The parent closed its own copy above;
    // without that, this loop would wait forever after the child had ended.
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) error.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit status 3 means the user could not be changed and 4 that the error text was not fully
    // written; a child killed by a signal fails the WIFEXITED part.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return error;
}

TEST(SaveScreenshotExclusive, ReportsAFolderItMayNotWriteTo) {
    TempDir dir;
    // Open to everyone, so "nobody" reaches the folder inside.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    // Everyone may list and enter the folder but no one may write, so the save finds it and fails
    // only when creating the file.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string picture_error =
        ErrorSavingUnprivileged([&] { return SaveScreenshotExclusive(Picture(), locked, kTime).error; });
    const std::string text_error =
        ErrorSavingUnprivileged([&] { return SaveTextExclusive("* text\n", locked, kTime, ".cir").error; });
    // Write permission is given back before the checks, so that a file wrongly left inside could
    // be deleted again.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(picture_error, "keine Schreibrechte");
    EXPECT_EQ(text_error, "keine Schreibrechte");
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST(ScreenshotName, TakesAnotherExtensionInTheSamePlace) {
    const struct {
        int n;
        const char* extension;
        const char* name;
    } cases[] = {
        {1, ".cir", "kanalsim-20261222-153000.cir"},
        {2, ".cir", "kanalsim-20261222-153000-2.cir"},
        {10, ".cir", "kanalsim-20261222-153000-10.cir"},
        {2, ".png", "kanalsim-20261222-153000-2.png"},
    };
    // The counter rule is the same for each extension; only the ending changes.
    for (const auto& c : cases) EXPECT_EQ(ScreenshotName(kTime, c.n, c.extension), c.name) << c.name;
}

const std::string kNetlistText = "* kanalsim: Schaltung 1\nVUB ub 0 DC 20\n.op\n.end\n";

// Names are counted separately for each extension. The picture already has counter 2, yet the
// first netlist still gets 2; the file at 1 and the link at 3 push the others to 4 and 5.
TEST(SaveTextExclusive, WritesTheTextAsItIsCountingOnAndNeverReplacingAFile) {
    TempDir dir;
    const fs::path base = dir.path() / ScreenshotName(kTime, 1, ".cir");
    WriteBytes(base, "the user's own file");
    const fs::path target = dir.path() / "elsewhere.cir";
    fs::create_symlink(target, dir.path() / ScreenshotName(kTime, 3, ".cir"));
    // A picture of the same second takes nothing from the netlists.
    const fs::path picture = dir.path() / ScreenshotName(kTime, 2);
    WriteBytes(picture, "a picture");

    std::vector<fs::path> written;
    for (int i = 0; i < 3; ++i) {
        const ScreenshotResult result = SaveTextExclusive(kNetlistText, dir.path(), kTime, ".cir");
        ASSERT_TRUE(result.saved) << result.error;
        EXPECT_EQ(result.error, "");
        written.push_back(result.path);
    }
    const std::vector<fs::path> expected = {dir.path() / ScreenshotName(kTime, 2, ".cir"),
                                            dir.path() / ScreenshotName(kTime, 4, ".cir"),
                                            dir.path() / ScreenshotName(kTime, 5, ".cir")};
    EXPECT_EQ(written, expected);
    for (const fs::path& path : written) EXPECT_EQ(ReadBytes(path), kNetlistText) << path;
    EXPECT_EQ(ReadBytes(base), "the user's own file");
    EXPECT_EQ(ReadBytes(picture), "a picture");
    EXPECT_FALSE(fs::exists(target));
}

TEST(SaveTextExclusive, ReportsAFolderThatIsNotThere) {
    TempDir dir;
    WriteBytes(dir.path() / "a-file", "x");
    const struct {
        fs::path folder;
        std::string reason;
    } cases[] = {
        {dir.path() / "missing", "Ordner nicht gefunden"},
        {dir.path() / "a-file", "kein Ordner"},
    };
    for (const auto& c : cases) {
        const ScreenshotResult result = SaveTextExclusive(kNetlistText, c.folder, kTime, ".cir");
        EXPECT_FALSE(result.saved) << c.folder;
        EXPECT_EQ(result.error, c.reason) << c.folder;
    }
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"a-file"});
}

// A file size limit stops the write part-way: the reason is reported and
// no piece of the file is left under the name.
TEST(SaveTextExclusive, AWriteCutShortLeavesNoFile) {
    TempDir dir;
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without special rights.
    rlimit small = before;
    small.rlim_cur = 16;
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the save can report.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 4096 characters against a limit of 16 bytes, so the file can be created but not completed.
    const ScreenshotResult result = SaveTextExclusive(std::string(4096, '*'), dir.path(), kTime, ".cir");
    ::setrlimit(RLIMIT_FSIZE, &before);
    // The limit and the handler apply to the whole process, so both are restored before the
    // checks, whose output might itself go to a file.
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.error, std::strerror(EFBIG));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(ScreenshotDirProblem, AcceptsOnlyAnExistingFolder) {
    TempDir dir;
    WriteBytes(dir.path() / "a-file", "x");
    fs::create_directory(dir.path() / "sub");
    // A link to a folder is accepted like the folder it points to.
    fs::create_directory_symlink(dir.path() / "sub", dir.path() / "link");
    const struct {
        fs::path folder;
        std::string problem_part;  // "" when fine
    } cases[] = {
        {dir.path(), ""},
        {dir.path() / "sub", ""},
        {dir.path() / "link", ""},
        {".", ""},
        {dir.path() / "missing", "does not exist"},
        {"", "does not exist"},
        {dir.path() / "a-file", "is not a folder"},
    };
    for (const auto& c : cases) {
        const std::string problem = ScreenshotDirProblem(c.folder);
        if (c.problem_part.empty()) {
            EXPECT_EQ(problem, "") << c.folder;
        } else {
            EXPECT_NE(problem.find(c.problem_part), std::string::npos) << c.folder << ": " << problem;
            // The message must name the folder as it was given, not only the reason.
            EXPECT_NE(problem.find(c.folder.string()), std::string::npos) << c.folder << ": " << problem;
        }
    }
}

TEST(PngOptions, NewFileOnlyLeavesAnExistingFileAlone) {
    TempDir dir;
    const std::string path = dir.File("taken.png");
    WriteBytes(path, "keep me");
    // The exception has its own type, so a caller can tell a taken name from other failures and
    // try the next one.
    EXPECT_THROW(WritePng(ToRgb(Picture()), path, {.new_file_only = true, .transparent = {}}), PngFileExists);
    EXPECT_EQ(ReadBytes(path), "keep me");
    // Without the option the file is replaced, as the headless outputs are.
    WritePng(ToRgb(Picture()), path);
    ExpectSamePicture(ReadPng(path), Picture());
}

TEST(PngOptions, TransparentColourHasNoOpacity) {
    TempDir dir;
    const std::string path = dir.File("icon.png");
    const Rgb clear{1, 2, 3};
    const Rgb ink{200, 100, 50};
    // Six pixels in two rows of three, with both colours in each row, so transparency is checked
    // pixel by pixel.
    const RgbImage image{3, 2, {clear, ink, clear, ink, ink, clear}};
    WritePng(image, path, {.new_file_only = false, .transparent = clear});

    // libpng's simplified reader, independent of ReadPng, gives the alpha.
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str())) << read.message;
    // The format is set before PNG_IMAGE_SIZE is used, because the macro works out the bytes per
    // pixel from it: 3 x 2 pixels of 4 bytes make 24.
    read.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(read));
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, rgba.data(), 0, nullptr)) << read.message;
    ASSERT_EQ(rgba.size(), image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const bool is_clear = image.pixels[i] == clear;
        // Opacity is the fourth byte of each pixel, so pixel 1 has it at index 7. It must be
        // either 0 or 255, nothing in between.
        EXPECT_EQ(rgba[4 * i + 3], is_clear ? 0 : 255) << i;
        if (!is_clear) {
            EXPECT_EQ(rgba[4 * i], ink.r) << i;
        }
    }
    EXPECT_EQ(ReadPng(path), image);  // opaque colours survive as RGB
}

}  // namespace
}  // namespace kanalsim

// Output files: a target is the old file or the complete new one, every
// failed write says why, and a path is checked before anything is written.

#include "platform/image/output_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image/png.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

// Exercises the writing of output files on a real file system. A test sets up a folder of its own
// or names a device, writes or checks a path, then compares the contents through ReadText and the
// folder's listing through FileNames, so a leftover working file fails a test just as wrong text
// does. Failures come from paths that cannot take a file, from /dev/full and from FileSizeLimit,
// which changes state of the whole process and so is confined to an inner block. Where a
// FileWriteError is caught, its number and message are checked, and an ADD_FAILURE after the call
// reports a missing exception.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A directory iterator promises no order, so the names are sorted to compare with a fixed list.
// Links appear under their own names, even when their target is missing.
std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Files may grow to `bytes` while it lives: a write past that fails with
// EFBIG, as on a full disk, but for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // SIGXFSZ by default ends the process. Ignoring it turns the write past the limit into an
        // EFBIG error, and it has to happen before the limit is lowered.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit drops. The hard one stays, so the destructor can raise the soft
        // limit again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse: the limit is lifted while the signal is still ignored, so no
    // write in between can end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

TEST(OutputFile, WritesANewFileAndLeavesNothingElse) {
    TempDir dir;
    WriteOutputFile(dir.File("out.txt"), "new text\n");
    EXPECT_EQ(ReadText(dir.File("out.txt")), "new text\n");
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"out.txt"});
}

TEST(OutputFile, ReplacesAFileKeepingItsPermissions) {
    TempDir dir;
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next step. Its 20 bytes against the 4 of the new text would expose a leftover tail.
    std::ofstream(dir.File("out.txt")) << "old and longer text\n";
    // Mode 0640 differs from the 0644 that a umask of 022 gives a new file, so permissions that
    // were merely defaulted show up.
    fs::permissions(dir.File("out.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteOutputFile(dir.File("out.txt"), "new\n");
    EXPECT_EQ(ReadText(dir.File("out.txt")), "new\n");
    EXPECT_EQ(fs::status(dir.File("out.txt")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"out.txt"});
}

// Truncating in place left a cut-off old file after a failed write.
TEST(OutputFile, AFailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string old_text = "the old file\n";
    std::ofstream(dir.File("out.txt")) << old_text;
    std::ofstream(dir.File("shot.png")) << old_text;
    const std::string big(100000, 'x');
    {
        // The limit counts per file: 100000 bytes cross 4096, while the old files are far below
        // it.
        const FileSizeLimit limit(4096);
        try {
            WriteOutputFile(dir.File("out.txt"), big);
            ADD_FAILURE() << "no error";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.error_number(), EFBIG);
            EXPECT_NE(std::string(e.what()).find(dir.File("out.txt")), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(std::strerror(EFBIG)), std::string::npos) << e.what();
        }
        Display display;  // noise, which compresses to far more than the limit
        // The fixed seed gives the same noise in each run. Unsigned arithmetic wraps by
        // definition, and the shift drops the low bits, whose patterns repeat soonest.
        unsigned seed = 1;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) display.pixels.Set(x, y, static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16));
        EXPECT_THROW(WritePng(display, dir.File("shot.png")), FileWriteError);
    }
    EXPECT_EQ(ReadText(dir.File("out.txt")), old_text);
    EXPECT_EQ(ReadText(dir.File("shot.png")), old_text);
    EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"out.txt", "shot.png"}));
}

TEST(OutputFile, NothingIsLeftWithoutCommit) {
    TempDir dir;
    std::ofstream(dir.File("out.txt")) << "old\n";
    {
        OutputFile out(dir.File("out.txt"));
        std::fputs("half of it", out.stream());
        // Pushes the text out of the stdio buffer, so the destructor has a file with real contents
        // to discard, not just an empty one.
        std::fflush(out.stream());
        EXPECT_EQ(FileNames(dir.path()).size(), 2u) << "the new text goes to a file of its own";
    }
    EXPECT_EQ(ReadText(dir.File("out.txt")), "old\n");
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"out.txt"});
}

// A device cannot be replaced: it is written directly, and a full one
// fails at the flush, which an unchecked close would hide.
TEST(OutputFile, WritesADeviceDirectlyAndChecksTheWrite) {
    EXPECT_NO_THROW(WriteOutputFile("/dev/null", "text\n"));
    try {
        WriteOutputFile("/dev/full", "{}\n");
        ADD_FAILURE() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.error_number(), ENOSPC);
        EXPECT_NE(std::string(e.what()).find("\"/dev/full\": " + std::string(std::strerror(ENOSPC))),
                  std::string::npos)
            << e.what();
    }
}

TEST(OutputFile, ALinkKeepsPointingAtTheReplacedFile) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    std::ofstream(dir.File("real/out.txt")) << "old\n";
    fs::create_symlink(dir.path() / "real" / "out.txt", dir.path() / "link.txt");
    WriteOutputFile(dir.File("link.txt"), "new\n");
    // A plain rename onto the link's path would replace the link itself, leaving the old text in
    // real/out.txt. This check and the next tell the two apart.
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
    EXPECT_EQ(ReadText(dir.File("real/out.txt")), "new\n");
    EXPECT_EQ(FileNames(dir.path() / "real"), std::vector<std::string>{"out.txt"});
}

TEST(OutputFile, CannotBeMadeWhereNoFileCanBe) {
    TempDir dir;
    std::ofstream(dir.File("file.txt")) << "x";
    // A missing folder, a file used as a folder, and a folder as the target. The system's error
    // numbers differ between these, so the test asks only for a nonzero one.
    for (const std::string& path : {dir.File("missing/out.txt"), dir.File("file.txt/out.txt"), dir.path().string()}) {
        try {
            WriteOutputFile(path, "text");
            ADD_FAILURE() << "no error for " << path;
        } catch (const FileWriteError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(e.error_number(), 0) << e.what();
        }
    }
}

TEST(OutputPathProblem, NamesWhatKeepsAPathFromTakingAnOutput) {
    TempDir dir;
    std::ofstream(dir.File("file.txt")) << "x";
    fs::create_directory(dir.path() / "sub");
    // The link exists as an entry but leads nowhere, so a path through it must count as having no
    // folder.
    fs::create_symlink(dir.path() / "missing", dir.path() / "dangling");
    const struct {
        std::string path;
        std::string problem;  // "" when fine
    } cases[] = {
        {dir.File("new.txt"), ""},
        {dir.File("file.txt"), ""},
        {dir.File("sub/new.txt"), ""},
        {"/dev/null", ""},
        {"", "no file name"},
        {dir.File("missing/new.txt"), "folder \"" + dir.File("missing") + "\" does not exist"},
        {dir.File("dangling/new.txt"), "does not exist"},
        // Fails for root as well: no folder can be made under a file.
        {dir.File("file.txt/sub"), "\"" + dir.File("file.txt") + "\" is not a folder"},
        {dir.File("file.txt/sub/new.txt"), dir.File("file.txt/sub")},
        {dir.File("sub"), "\"" + dir.File("sub") + "\" is a folder"},
    };
    for (const auto& c : cases) {
        const std::string problem = OutputPathProblem(c.path);
        // A fine path needs an exact comparison, since searching for an empty fragment would
        // succeed in any message.
        if (c.problem.empty()) {
            EXPECT_EQ(problem, "") << c.path;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.path << ": " << problem;
            EXPECT_NE(problem.find(c.path), std::string::npos) << c.path << ": " << problem;
        }
    }
    // The listing must equal the setup: neither "new.txt" nor the folder "missing" may appear from
    // merely asking.
    EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"dangling", "file.txt", "sub"})) << "nothing made";
}

}  // namespace
}  // namespace kanalsim

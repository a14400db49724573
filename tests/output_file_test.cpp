// Output files: a target is the old file or the complete new one, every
// failed write says why, and a path is checked before anything is written.

#include "platform/image/output_file.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/image/png.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

// What one fsync of this test program saw: the file or folder synced, and
// what the watched path held at that moment.
struct SyncSeen {
    std::string synced;
    bool folder = false;
    std::string watched_text;
};

std::vector<SyncSeen>* g_syncs = nullptr;  // null: fsync only passes through
std::filesystem::path g_watched;
int g_sync_error = 0;  // an errno value the next fsync fails with, or 0

}  // namespace
}  // namespace kanalsim

// Every fsync of the test program comes here first (the program's own
// definition comes before the C library's), so a test can see what was
// synced and when; then the C library's fsync does the work.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real_fsync = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (kanalsim::g_syncs) {
        char target[4096];
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
        struct stat status {};
        ::fstat(fd, &status);
        std::ifstream in(kanalsim::g_watched, std::ios::binary);
        kanalsim::g_syncs->push_back({std::string(target, n > 0 ? static_cast<std::size_t>(n) : 0),
                                      S_ISDIR(status.st_mode),
                                      {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
    }
    if (const int error = std::exchange(kanalsim::g_sync_error, 0); error != 0) {
        errno = error;
        return -1;
    }
    return real_fsync(fd);
}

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

// A link to a file not made yet makes that file and stays a link, also
// through a linked folder and a chain of links.
TEST(OutputFile, ALinkToAFileNotMadeYetMakesItThere) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    fs::create_directory_symlink("real", dir.path() / "linked");
    fs::create_symlink("real/a.txt", dir.path() / "a-link.txt");
    fs::create_symlink("linked/b.txt", dir.path() / "b-link.txt");
    fs::create_symlink("b-link.txt", dir.path() / "b-link-link.txt");
    WriteOutputFile(dir.File("a-link.txt"), "a\n");
    WriteOutputFile(dir.File("b-link-link.txt"), "b\n");
    EXPECT_EQ(ReadText(dir.File("real/a.txt")), "a\n");
    EXPECT_EQ(ReadText(dir.File("real/b.txt")), "b\n");
    for (const char* link : {"a-link.txt", "b-link.txt", "b-link-link.txt"})
        EXPECT_TRUE(fs::is_symlink(dir.path() / link)) << link;
    EXPECT_EQ(FileNames(dir.path() / "real"), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// Two outputs on one file would overwrite each other: every name of a
// file, made or not, is the same file.
TEST(OutputFile, EveryNameOfAFileIsTheSameFile) {
    TempDir dir;
    std::ofstream(dir.File("old.txt")) << "x";
    std::ofstream(dir.File("other.txt")) << "x";
    fs::create_directory(dir.path() / "real");
    fs::create_directory_symlink("real", dir.path() / "linked");
    fs::create_symlink("old.txt", dir.path() / "old-link.txt");
    fs::create_hard_link(dir.File("old.txt"), dir.File("old-hard.txt"));
    fs::create_symlink("new.txt", dir.path() / "new-link.txt");
    fs::create_symlink("new-link.txt", dir.path() / "new-link-link.txt");
    fs::create_symlink("linked/b.txt", dir.path() / "b-link.txt");
    fs::create_symlink(dir.path() / "real" / "c.txt", dir.path() / "real" / "c-link.txt");
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {dir.File("old.txt"), dir.File("old-link.txt"), true},
        {dir.File("old.txt"), dir.File("old-hard.txt"), true},
        {dir.File("old.txt"), dir.File("real/../old.txt"), true},
        {dir.File("new.txt"), dir.File("new-link.txt"), true},
        {dir.File("new.txt"), dir.File("new-link-link.txt"), true},
        {dir.File("new.txt"), dir.File("./new.txt"), true},
        {dir.File("real/b.txt"), dir.File("b-link.txt"), true},
        {dir.File("real/b.txt"), dir.File("linked/b.txt"), true},
        {dir.File("real/c.txt"), dir.File("linked/c-link.txt"), true},
        {dir.File("old.txt"), dir.File("other.txt"), false},
        {dir.File("old.txt"), dir.File("new.txt"), false},
        {dir.File("new.txt"), dir.File("real/new.txt"), false},
        {dir.File("new-link.txt"), dir.File("b-link.txt"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdentifyOutputFile(c.a) == IdentifyOutputFile(c.b), c.same) << c.a << " and " << c.b;
    EXPECT_FALSE(fs::exists(dir.File("new.txt"))) << "nothing made";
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
    fs::create_symlink(dir.path() / "missing", dir.path() / "dangling");
    fs::create_symlink("loop", dir.path() / "loop");
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    MakeSocketFile(dir.File("socket"));
    const struct {
        std::string path;
        std::string problem;  // "" when fine
    } cases[] = {
        {dir.File("new.txt"), ""},
        {dir.File("file.txt"), ""},
        {dir.File("sub/new.txt"), ""},
        {"/dev/null", ""},
        {dir.File("pipe"), ""},
        {dir.File("dangling"), ""},  // makes the file it names
        {dir.File("socket"), "is neither a file nor a character device or pipe"},
        {dir.File("loop"), std::strerror(ELOOP)},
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
        if (c.problem.empty()) {
            EXPECT_EQ(problem, "") << c.path;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.path << ": " << problem;
            EXPECT_NE(problem.find(c.path), std::string::npos) << c.path << ": " << problem;
        }
    }
    EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"dangling", "file.txt", "loop", "pipe", "socket", "sub"}))
        << "nothing made";
}

// The syncs `write` makes, with what `watched` held at each.
std::vector<SyncSeen> SyncsWhile(const fs::path& watched, const std::function<void()>& write) {
    std::vector<SyncSeen> syncs;
    g_watched = watched;
    g_syncs = &syncs;
    try {
        write();
    } catch (...) {
        g_syncs = nullptr;
        throw;
    }
    g_syncs = nullptr;
    return syncs;
}

// "Never cut off" holds after a power loss too: the new file is on the disk
// before it takes its name, and the folder, which holds the name, after.
TEST(OutputFile, ACompletedFileIsSyncedBeforeItTakesItsNameAndItsFolderAfter) {
    TempDir dir;
    const fs::path folder = fs::canonical(dir.path());
    std::ofstream(dir.File("out.txt")) << "old\n";
    std::ofstream(dir.File("shot.png")) << "old\n";
    const Display display;
    const struct {
        const char* name;
        std::string path;
        std::function<void()> write;
        std::string before;  // what the path holds before
        bool in_place;       // made under its own name, exclusively
    } cases[] = {
        {"a text replacing a file", dir.File("out.txt"), [&] { WriteOutputFile(dir.File("out.txt"), "new\n"); },
         "old\n", false},
        {"a picture replacing a file", dir.File("shot.png"), [&] { WritePng(display, dir.File("shot.png")); },
         "old\n", false},
        {"a new text", dir.File("new.txt"), [&] { WriteOutputFile(dir.File("new.txt"), "new\n"); }, "", false},
        {"a file made exclusively", dir.File("saved.png"), [&] { WriteNewFile(dir.File("saved.png"), "new\n"); }, "",
         true},
    };
    for (const auto& c : cases) {
        const std::vector<SyncSeen> syncs = SyncsWhile(c.path, c.write);
        const std::string written = ReadText(c.path);
        ASSERT_NE(written, c.before) << c.name;
        ASSERT_EQ(syncs.size(), 2u) << c.name;
        EXPECT_FALSE(syncs[0].folder) << c.name;
        EXPECT_EQ(fs::path(syncs[0].synced).parent_path(), folder) << c.name << ": " << syncs[0].synced;
        if (c.in_place) {
            EXPECT_EQ(syncs[0].synced, (folder / fs::path(c.path).filename()).string()) << c.name;
            EXPECT_EQ(syncs[0].watched_text, written) << c.name;
        } else {
            EXPECT_NE(syncs[0].synced, (folder / fs::path(c.path).filename()).string()) << c.name << ": a file of its own";
            EXPECT_EQ(syncs[0].watched_text, c.before) << c.name << ": synced before the rename";
        }
        EXPECT_TRUE(syncs[1].folder) << c.name;
        EXPECT_EQ(syncs[1].synced, folder.string()) << c.name;
        EXPECT_EQ(syncs[1].watched_text, written) << c.name << ": synced after the rename";
    }
    EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"new.txt", "out.txt", "saved.png", "shot.png"}));
    // A device keeps nothing to sync.
    EXPECT_TRUE(SyncsWhile("/dev/null", [] { WriteOutputFile("/dev/null", "text\n"); }).empty());
}

// A sync that fails is a write that failed: the old file stays, and no
// piece of the new one is left.
TEST(OutputFile, AFailedSyncIsAFailedWrite) {
    TempDir dir;
    std::ofstream(dir.File("out.txt")) << "old\n";
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"replacing a file", [&] { WriteOutputFile(dir.File("out.txt"), "new\n"); }},
        {"making a file exclusively", [&] { WriteNewFile(dir.File("saved.png"), "new\n"); }},
    };
    for (const auto& c : cases) {
        g_sync_error = EIO;
        try {
            c.write();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.error_number(), EIO) << c.name;
            EXPECT_NE(std::string(e.what()).find(std::strerror(EIO)), std::string::npos) << c.name << ": " << e.what();
        }
        g_sync_error = 0;
        EXPECT_EQ(ReadText(dir.File("out.txt")), "old\n") << c.name;
        EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"out.txt"}) << c.name;
    }
}

}  // namespace
}  // namespace kanalsim

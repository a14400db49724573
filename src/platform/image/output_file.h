#pragma once
// Files a run writes (screenshots, the tone log, the record): each is the
// old file or the complete new one, never a cut-off mixture, and every
// failed write is reported with the operating system's reason.

#include <sys/types.h>

#include <compare>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kanalsim {

// A write that failed at the file system, with its errno value.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const std::string& what, int error_number) : std::runtime_error(what), errno_(error_number) {}
    int error_number() const { return errno_; }

private:
    int errno_;
};

// "" when `path` can take an output: a file in an existing folder that may
// be written to, or an existing character device or pipe that may be
// written to (/dev/null); else what is wrong, naming the path.
std::string OutputPathProblem(const std::filesystem::path& path);

// Whether a picture may be written to `path`: a name ending in ".png", or a
// device, which has a name of its own (/dev/null takes a picture too).
bool TakesAPicture(std::string_view path);

// The file an output path stands for, so that two names of one file
// compare equal however they reach it (a link, a linked folder, "..", a
// hard link). An existing file is its device and inode; one not yet made
// is the canonical folder and name it will be made under.
struct OutputFileId {
    dev_t device = 0;
    ino_t inode = 0;
    std::filesystem::path path;  // empty for an existing file
    auto operator<=>(const OutputFileId&) const = default;
};
OutputFileId IdentifyOutputFile(const std::filesystem::path& path);

// "" when `folder` exists, is a folder and may be written to; else what is
// wrong, naming it.
std::string OutputFolderProblem(const std::filesystem::path& folder);

// Writes into a temporary file in the target's folder and renames it over
// the target on Commit(), the file and then its folder synced to the disk,
// so that not even a power loss leaves a cut-off file. A target that
// exists and is no regular file (/dev/null, a pipe) is written directly:
// it cannot be replaced. A symbolic link is followed, so the file it points
// to is replaced, or made when it does not exist yet. Without Commit()
// nothing of the new file remains.
class OutputFile {
public:
    // Throws FileWriteError when no file can be made.
    explicit OutputFile(const std::filesystem::path& target);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    std::FILE* stream() const { return file_; }
    const std::filesystem::path& target() const { return target_; }

    // Flushes, closes and puts the file in place; throws FileWriteError
    // naming the target and the reason.
    void Commit();
    // The error of a write that failed with `error_number`.
    [[noreturn]] void Fail(const std::string& doing, int error_number);

private:
    void Discard();

    std::filesystem::path target_;       // as given, for messages
    std::filesystem::path destination_;  // the file the rename replaces
    std::filesystem::path temporary_;    // empty when writing the target directly
    std::FILE* file_ = nullptr;
};

// Writes `bytes` as the whole of `path`, through an OutputFile.
void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` into a file made exclusively under `path`, synced to the
// disk with its folder: a name that is taken (a dangling link too) throws
// FileWriteError with EEXIST and is left alone. A file that cannot be
// finished is removed again.
void WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kanalsim

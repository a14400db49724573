#include "platform/image/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace kanalsim {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) { return std::string("\"").append(path.string()).append("\""); }

// A bare "out.png" has an empty parent path, which stat would refuse, so "." stands for the
// current folder.
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The kernel's limit on symbolic links in a row.
constexpr int kMaxLinksInARow = 40;

// Where a chain of symbolic links ends, read link by link so that a
// dangling link leads to the file it names rather than to itself. A loop
// ends at a link, which the kernel then refuses.
fs::path FollowLinks(const fs::path& path) {
    fs::path followed = path;
    std::error_code error;
    for (int links = 0; links < kMaxLinksInARow && fs::is_symlink(fs::symlink_status(followed, error)); ++links) {
        const fs::path target = fs::read_symlink(followed, error);
        if (error) break;
        followed = target.is_absolute() ? target : FolderOf(followed) / target;
    }
    return followed;
}

// 0, or the errno value of a failed sync. A rename lives in the folder, so
// the folder is synced too; file systems that cannot sync a folder say
// EINVAL and have nothing to sync.
int SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

// Whether `path` names a character device (/dev/null), links followed.
bool IsCharacterDevice(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace

std::string OutputFolderProblem(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        if (errno == ENOENT) return "folder " + Quoted(folder) + " does not exist";
        return "folder " + Quoted(folder) + ": " + std::strerror(errno);
    }
    if (!S_ISDIR(status.st_mode)) return Quoted(folder) + " is not a folder";
    // Making or renaming a file in a folder takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "folder " + Quoted(folder) + " cannot be written to: " + std::strerror(errno);
    return "";
}

std::string OutputPathProblem(const fs::path& path) {
    if (path.empty()) return "no file name given";
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return Quoted(path) + " is a folder";
        if (!S_ISREG(status.st_mode) && !S_ISCHR(status.st_mode) && !S_ISFIFO(status.st_mode))
            return Quoted(path) + " is neither a file nor a character device or pipe";
        if (::access(path.c_str(), W_OK) != 0) return "cannot write " + Quoted(path) + ": " + std::strerror(errno);
        if (!S_ISREG(status.st_mode)) return "";  // written directly
    } else if (errno != ENOENT && errno != ENOTDIR) {
        return "cannot write " + Quoted(path) + ": " + std::strerror(errno);  // a loop of links, say
    }
    const std::string problem = OutputFolderProblem(FolderOf(FollowLinks(path)));
    return problem.empty() ? "" : "cannot write " + Quoted(path) + ": " + problem;
}

bool TakesAPicture(std::string_view path) {
    return (path.size() > 4 && path.ends_with(".png")) || IsCharacterDevice(std::string(path));
}

OutputFileId IdentifyOutputFile(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return {status.st_dev, status.st_ino, {}};
    const fs::path file = FollowLinks(path);
    std::error_code error;
    fs::path folder = fs::weakly_canonical(FolderOf(file), error);
    if (error) folder = FolderOf(file).lexically_normal();
    return {0, 0, folder / file.filename()};
}

OutputFile::OutputFile(const fs::path& target) : target_(target) {
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode)) Fail("cannot write", EISDIR);
    if (exists && !S_ISREG(status.st_mode)) {
        file_ = std::fopen(target.c_str(), "wb");
        if (!file_) Fail("cannot open", errno);
        return;
    }
    const fs::path real = FollowLinks(target);
    // A hidden name beside the target, so the rename stays in one file
    // system; process id and counter keep two writers apart.
    static std::atomic<unsigned> counter{0};
    std::string stem = ".";  // appended, not "." + string: GCC 12 warns wrongly (-Wrestrict) at -O2
    stem.append(real.filename().string()).append(".").append(std::to_string(::getpid())).append("-");
    for (;;) {
        temporary_ = FolderOf(real) / (stem + std::to_string(counter++) + ".tmp");
        const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int error = errno;
            if (error == EEXIST) continue;
            temporary_.clear();
            Fail("cannot create", error);
        }
        // A replaced file keeps its permissions.
        if (exists) ::fchmod(fd, status.st_mode & 07777);
        file_ = ::fdopen(fd, "wb");
        if (!file_) {
            const int error = errno;
            ::close(fd);
            Fail("cannot create", error);
        }
        destination_ = real;
        return;
    }
}

OutputFile::~OutputFile() { Discard(); }

// Resets both members, so a second call, or the destructor after Commit, does nothing.
void OutputFile::Discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

void OutputFile::Fail(const std::string& doing, int error_number) {
    // The constructor fails through here too, and an object whose constructor throws gets no
    // destructor call, so the cleanup cannot wait.
    Discard();
    throw FileWriteError(doing + " " + Quoted(target_) + ": " + std::strerror(error_number), error_number);
}

void OutputFile::Commit() {
    // Written data may sit in the buffer until here: a full disk shows
    // at the flush or the close, not at the write.
    if (std::fflush(file_) != 0) Fail("cannot write", errno);
    // On the disk before it takes the name: after a power loss the name
    // must not stand for a file whose data never got there.
    if (!temporary_.empty() && ::fsync(::fileno(file_)) != 0) Fail("cannot write", errno);
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) Fail("cannot write", errno);
    if (temporary_.empty()) return;
    if (std::rename(temporary_.c_str(), destination_.c_str()) != 0) Fail("cannot replace", errno);
    temporary_.clear();
    if (const int error = SyncFolder(FolderOf(destination_)); error != 0) Fail("cannot write", error);
}

void WriteOutputFile(const fs::path& path, std::string_view bytes) {
    OutputFile out(path);
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) != bytes.size()) out.Fail("cannot write", errno);
    out.Commit();
}

void WriteNewFile(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        throw FileWriteError("cannot create " + Quoted(path) + ": " + std::strerror(error), error);
    }
    // Nothing half written keeps the name: the file goes with the error.
    auto discard = [&](int error) {
        ::unlink(path.c_str());
        throw FileWriteError("cannot write " + Quoted(path) + ": " + std::strerror(error), error);
    };
    auto fail = [&](int error) {
        ::close(fd);
        discard(error);
    };
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) discard(errno);
    if (const int error = SyncFolder(FolderOf(path)); error != 0) discard(error);
}

}  // namespace kanalsim

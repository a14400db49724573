#pragma once
// A fresh directory for one test's files, removed with everything in it
// when the test ends.

#include <filesystem>
#include <string>
#include <vector>

namespace kanalsim {

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // The bytes of a file in the folder ("" when there is none).
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// The whole of a file as bytes; "" when it cannot be read.
std::string ReadFileText(const std::filesystem::path& path);

// The names of the entries of a folder, sorted.
std::vector<std::string> FileNamesIn(const std::filesystem::path& dir);

// Leaves a Unix socket file at `path` (no one listens on it); throws
// std::runtime_error when it cannot.
void MakeSocketFile(const std::filesystem::path& path);

}  // namespace kanalsim

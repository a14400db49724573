#pragma once
// A fresh directory for one test's files, removed with everything in it
// when the test ends.

#include <filesystem>
#include <string>

namespace kanalsim {

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace kanalsim

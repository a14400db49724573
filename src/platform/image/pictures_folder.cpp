#include "platform/image/pictures_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace kanalsim {

namespace {

namespace fs = std::filesystem;

std::string Set(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}

fs::path Home(const EnvironmentLookup& environment) {
    if (const std::string home = Set(environment, "HOME"); !home.empty()) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return "/";
}

// A value of user-dirs.dirs: "$HOME/Bilder" or "/an/absolute/path", in
// double quotes, with the shell's backslash escapes. Anything else is not
// a folder the file may name.
std::optional<fs::path> FolderOfValue(std::string value, const fs::path& home) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        text += value[i];
    }
    if (text.starts_with("$HOME")) {
        const std::string rest = text.substr(5);
        if (!rest.empty() && rest.front() != '/') return std::nullopt;
        const fs::path below = fs::path(rest).relative_path();
        return below.empty() ? home : home / below;
    }
    if (!text.starts_with('/')) return std::nullopt;
    return fs::path(text);
}

std::optional<fs::path> FolderInUserDirs(const fs::path& file, const fs::path& home) {
    std::ifstream in(file);
    std::optional<fs::path> folder;
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (!line.starts_with(key)) continue;
        folder = FolderOfValue(line.substr(key.size()), home);  // the last one counts, as in the shell
    }
    return folder;
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace

fs::path UserPicturesFolder(const EnvironmentLookup& environment) {
    const fs::path home = Home(environment);
    const std::string config = Set(environment, "XDG_CONFIG_HOME");
    const fs::path user_dirs = (config.empty() ? home / ".config" : fs::path(config)) / "user-dirs.dirs";
    std::optional<fs::path> folder = FolderInUserDirs(user_dirs, home);
    if (!folder) {
        if (const std::string set = Set(environment, "XDG_PICTURES_DIR"); !set.empty()) folder = fs::path(set);
    }
    return folder && IsFolder(*folder) ? *folder : home;
}

fs::path UserPicturesFolder() {
    return UserPicturesFolder([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

}  // namespace kanalsim

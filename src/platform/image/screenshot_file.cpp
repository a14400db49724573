#include "platform/image/screenshot_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/image/png.h"

namespace kanalsim {

namespace {

// Far more than a user can press within one second; stops a loop on a
// folder that refuses every name.
constexpr int kMostNamesPerSecond = 1000;

std::string ReasonOf(int error) {
    switch (error) {
        case ENOENT: return "Ordner nicht gefunden";
        case ENOTDIR: return "kein Ordner";
        case EACCES:
        case EPERM:
        case EROFS: return "keine Schreibrechte";
        case ENOSPC:
        case EDQUOT: return "kein Platz mehr";
        default: return std::strerror(error);
    }
}

}  // namespace

std::string ScreenshotName(const std::tm& local_time, int n) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local_time);
    // Appended piece by piece: GCC 12 warns (-Wrestrict, wrongly) about
    // "literal" + std::string temporaries.
    std::string name = "kanalsim-";
    name += stamp;
    if (n >= 2) name.append("-").append(std::to_string(n));
    return name + ".png";
}

std::filesystem::path NextScreenshotPath(const std::filesystem::path& dir, const std::tm& local_time) {
    for (int n = 1;; ++n) {
        std::filesystem::path path = dir / ScreenshotName(local_time, n);
        std::error_code ignored;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return path;
    }
}

std::string ScreenshotDirProblem(const std::filesystem::path& dir) { return OutputFolderProblem(dir); }

ScreenshotResult SaveScreenshotExclusive(const Display& display, const std::filesystem::path& dir,
                                         const std::tm& local_time) {
    ScreenshotResult result;
    std::error_code error;
    const auto status = std::filesystem::status(dir, error);
    if (!std::filesystem::exists(status)) {
        result.error = ReasonOf(ENOENT);
        return result;
    }
    if (!std::filesystem::is_directory(status)) {
        result.error = ReasonOf(ENOTDIR);
        return result;
    }
    for (int n = 1; n <= kMostNamesPerSecond; ++n) {
        const std::filesystem::path path = dir / ScreenshotName(local_time, n);
        try {
            WritePng(display, path.string(), {.new_file_only = true, .transparent = {}});
            result.saved = true;
            result.path = path;
            return result;
        } catch (const PngFileExists&) {
            continue;
        } catch (const PngFileError& e) {
            result.error = e.error_number() != 0 ? ReasonOf(e.error_number()) : e.what();
            return result;
        } catch (const std::runtime_error& e) {
            result.error = e.what();
            return result;
        }
    }
    result.error = "zu viele Bilder in dieser Sekunde";
    return result;
}

}  // namespace kanalsim

/*
 * Builds file names from a local time and writes a picture or a text under the first free one.
 * Both savers run the same loop: it hands one candidate name after another to a callback that
 * creates the file, and the callback's exception tells it whether to try the next name or give up.
 * Failures caught there end as text in the result. Finding a free name by looking is separate from
 * saving and reserves nothing.
 */
#include "platform/image/screenshot_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "platform/image/png.h"

namespace kanalsim {

namespace {

// Far more than a user can press within one second; stops a loop on a
// folder that refuses every name.
constexpr int kMostNamesPerSecond = 1000;

// Errors that mean the same to the user share one German text; others get the system's own
// wording.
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

std::string ScreenshotName(const std::tm& local_time, int n, std::string_view extension) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local_time);
    // Appended piece by piece: GCC 12 warns (-Wrestrict, wrongly) about
    // "literal" + std::string temporaries.
    std::string name = "kanalsim-";
    name += stamp;
    // An n below 2 gives the plain name, so the first file of a second carries no number.
    if (n >= 2) name.append("-").append(std::to_string(n));
    return name.append(extension);
}

std::filesystem::path NextScreenshotPath(const std::filesystem::path& dir, const std::tm& local_time) {
    for (int n = 1;; ++n) {
        std::filesystem::path path = dir / ScreenshotName(local_time, n);
        std::error_code ignored;
        // Looks at a link itself, not its target: a dangling link counts as taken, as it does for
        // an exclusive create. In a missing folder the first name is returned.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return path;
    }
}

std::string ScreenshotDirProblem(const std::filesystem::path& dir) { return OutputFolderProblem(dir); }

namespace {

// Tries the names of `local_time` in turn until `create` makes one: it
// creates its file exclusively and throws FileWriteError with EEXIST when
// the name is taken.
ScreenshotResult SaveUnderFreeName(const std::filesystem::path& dir, const std::tm& local_time,
                                   std::string_view extension, const char* too_many,
                                   const std::function<void(const std::string&)>& create) {
    ScreenshotResult result;
    std::error_code error;
    // Follows links, so a link to a folder will do. Given an error code, it reports failure
    // through the status instead of throwing.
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
        const std::filesystem::path path = dir / ScreenshotName(local_time, n, extension);
        try {
            create(path.string());
            result.saved = true;
            result.path = path;
            return result;
        } catch (const FileWriteError& e) {
            if (e.error_number() == EEXIST) continue;
            // Number 0 carries no system reason, so the exception's own text is used.
            result.error = e.error_number() != 0 ? ReasonOf(e.error_number()) : e.what();
            return result;
        } catch (const std::runtime_error& e) {
            result.error = e.what();
            return result;
        }
    }
    // Reached only when all 1000 names, up to the suffix "-1000", were taken.
    result.error = too_many;
    return result;
}

}  // namespace

ScreenshotResult SaveScreenshotExclusive(const Display& display, const std::filesystem::path& dir,
                                         const std::tm& local_time) {
    return SaveUnderFreeName(dir, local_time, ".png", "zu viele Bilder in dieser Sekunde",
                             [&](const std::string& path) {
                                 // A taken name throws PngFileExists, whose EEXIST moves the loop
                                 // on.
                                 WritePng(display, path, {.new_file_only = true, .transparent = {}});
                             });
}

ScreenshotResult SaveTextExclusive(std::string_view text, const std::filesystem::path& dir,
                                   const std::tm& local_time, std::string_view extension) {
    return SaveUnderFreeName(dir, local_time, extension, "zu viele Dateien in dieser Sekunde",
                             [&](const std::string& path) { WriteNewFile(path, text); });
}

}  // namespace kanalsim

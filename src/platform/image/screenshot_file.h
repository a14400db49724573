#pragma once
// Files a user saves from the window (the picture, the netlist): named after
// the local time in a chosen folder, never replacing a file that is there.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace kanalsim {

// "kanalsim-YYYYMMDD-HHMMSS.png" (or another extension); the n-th name
// (n >= 2) of the same time adds "-n" before the extension.
std::string ScreenshotName(const std::tm& local_time, int n = 1, std::string_view extension = ".png");

// The first of those names with no file in `dir`.
std::filesystem::path NextScreenshotPath(const std::filesystem::path& dir, const std::tm& local_time);

struct ScreenshotResult {
    bool saved = false;
    std::filesystem::path path;  // the file written
    std::string error;           // why not, short and in German, for the window title
};

// Writes the picture through its palette to the first free name, each
// created exclusively: a file that appears meanwhile is skipped, not
// replaced. Reports failures instead of throwing.
ScreenshotResult SaveScreenshotExclusive(const Display& display, const std::filesystem::path& dir,
                                         const std::tm& local_time);

// The same for a text file: `text` as it is under the first free name
// with `extension` (".cir").
ScreenshotResult SaveTextExclusive(std::string_view text, const std::filesystem::path& dir,
                                   const std::tm& local_time, std::string_view extension);

// "" when `dir` is an existing folder that may be written to, else what is
// wrong with it.
std::string ScreenshotDirProblem(const std::filesystem::path& dir);

}  // namespace kanalsim

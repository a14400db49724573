#pragma once
// PNG files of the picture, in the exact palette colours.

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display.h"

namespace kanalsim {

struct RgbImage {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // row by row
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

RgbImage ToRgb(const Display& display);

struct PngOptions {
    // Create the file only if there is none of that name (an exclusive
    // open, so a race cannot overwrite one either); else PngFileExists.
    bool new_file_only = false;
    // Pixels of this colour are stored as transparent.
    std::optional<Rgb> transparent;
};

// A write that failed at the file system, with its errno value.
class PngFileError : public std::runtime_error {
public:
    PngFileError(const std::string& what, int error_number) : std::runtime_error(what), errno_(error_number) {}
    int error_number() const { return errno_; }

private:
    int errno_;
};

// Thrown by a new-file-only write when the name is taken; nothing written.
class PngFileExists : public PngFileError {
public:
    explicit PngFileExists(const std::string& what) : PngFileError(what, EEXIST) {}
};

// Throw std::runtime_error naming the file on failure. A new file that
// cannot be finished is removed again.
void WritePng(const RgbImage& image, const std::string& path, const PngOptions& options = {});
void WritePng(const Display& display, const std::string& path);
RgbImage ReadPng(const std::string& path);

}  // namespace kanalsim

#pragma once
// PNG files of the picture, in the exact palette colours.

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/image/output_file.h"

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
    // Otherwise the file is written as an OutputFile: an existing one is
    // replaced only by the complete new picture.
    bool new_file_only = false;
    // Pixels of this colour are stored as transparent.
    std::optional<Rgb> transparent;
};

// A write that failed at the file system, with its errno value.
using PngFileError = FileWriteError;

// Thrown by a new-file-only write when the name is taken; nothing written.
class PngFileExists : public FileWriteError {
public:
    explicit PngFileExists(const std::string& what) : FileWriteError(what, EEXIST) {}
};

// Throw std::runtime_error naming the file on failure, FileWriteError
// with the operating system's reason when the file system refuses. A new
// file that cannot be finished is removed again.
// An RGB picture is stored as 8-bit RGB.
void WritePng(const RgbImage& image, const std::string& path, const PngOptions& options = {});
// The screen is stored with its palette, 4 bits a pixel: the exact colours
// in a third of the size, and far quicker to write.
void WritePng(const Display& display, const std::string& path, const PngOptions& options = {});
// Reads any 8-bit (or 16-bit) PNG, palette ones included, as RGB.
RgbImage ReadPng(const std::string& path);

}  // namespace kanalsim

#include "platform/image/png.h"

#include <png.h>

#include <array>
#include <optional>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

// libpng reports errors by longjmp. Only the small functions marked "jumps"
// call setjmp; they hold nothing that needs a destructor, and every
// resource lives in an owner outside them, so a jump leaks nothing.

namespace kanalsim {

namespace {

struct ErrorText {
    char message[256] = "unknown libpng error";
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* text = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::snprintf(text->message, sizeof text->message, "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}  // e.g. odd colour profiles: harmless here

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw std::runtime_error("PNG file \"" + path + "\": " + problem);
}

class File {
public:
    File(const std::string& path, const char* mode) : file_(std::fopen(path.c_str(), mode)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (file_) std::fclose(file_);
    }
    std::FILE* get() const { return file_; }
    // Closes now so a failed final write is seen.
    bool Close() {
        std::FILE* f = file_;
        file_ = nullptr;
        return std::fclose(f) == 0;
    }

private:
    std::FILE* file_;
};

// libpng's read or write structs with their info struct, freed together.
enum class PngDirection { Read, Write };

template <PngDirection kDirection>
class PngStructs {
public:
    PngStructs() : png_(Create(&error_)), info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    PngStructs(const PngStructs&) = delete;
    PngStructs& operator=(const PngStructs&) = delete;
    ~PngStructs() {
        if constexpr (kDirection == PngDirection::Read)
            png_destroy_read_struct(&png_, &info_, nullptr);
        else
            png_destroy_write_struct(&png_, &info_);
    }

    bool ok() const { return png_ && info_; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }
    const char* error() const { return error_.message; }

private:
    static png_structp Create(ErrorText* error) {
        if constexpr (kDirection == PngDirection::Read)
            return png_create_read_struct(PNG_LIBPNG_VER_STRING, error, OnPngError, OnPngWarning);
        else
            return png_create_write_struct(PNG_LIBPNG_VER_STRING, error, OnPngError, OnPngWarning);
    }

    ErrorText error_;  // before png_: libpng gets its address at creation
    png_structp png_;
    png_infop info_;
};

using PngReader = PngStructs<PngDirection::Read>;
using PngWriter = PngStructs<PngDirection::Write>;

struct ImageSize {
    png_uint_32 width = 0, height = 0;
    std::size_t row_bytes = 0;
};

// Jumps. Reads the header and sets up conversion of every 8-bit (or
// 16-bit) colour type to plain RGB; transparency is dropped.
bool ReadHeader(png_structp png, png_infop info, std::FILE* file, ImageSize* size) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    size->width = png_get_image_width(png, info);
    size->height = png_get_image_height(png, info);
    size->row_bytes = png_get_rowbytes(png, info);
    return true;
}

// Jumps.
bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

// Where libpng's output goes: our own write function keeps the errno of a
// failed write, which libpng's default one drops for a bare "Write Error".
struct Sink {
    std::FILE* file = nullptr;
    int error = 0;
};

void WriteToSink(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, sink->file) != length) {
        sink->error = errno != 0 ? errno : EIO;
        png_error(png, "write failed");
    }
}

void FlushSink(png_structp) {}  // the file is flushed when it is closed

// What goes into the file: the header fields, the palette if any, and the
// rows as libpng takes them.
struct PngLayout {
    png_uint_32 width = 0, height = 0;
    int bit_depth = 8;
    int colour_type = PNG_COLOR_TYPE_RGB;
    std::vector<png_color> palette;
    std::vector<png_byte> palette_alpha;   // tRNS of a palette image
    std::optional<png_color_16> rgb_key;   // tRNS of an RGB image
    int filter = PNG_ALL_FILTERS;
    std::vector<png_bytep> rows;
};

// Jumps.
bool WriteImage(png_structp png, png_infop info, Sink* sink, PngLayout* layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, sink, WriteToSink, FlushSink);
    png_set_IHDR(png, info, layout->width, layout->height, layout->bit_depth, layout->colour_type,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, layout->filter);
    if (!layout->palette.empty())
        png_set_PLTE(png, info, layout->palette.data(), static_cast<int>(layout->palette.size()));
    if (!layout->palette_alpha.empty())
        png_set_tRNS(png, info, layout->palette_alpha.data(), static_cast<int>(layout->palette_alpha.size()), nullptr);
    if (layout->rgb_key) png_set_tRNS(png, info, nullptr, 0, &*layout->rgb_key);
    png_write_info(png, info);
    png_write_image(png, layout->rows.data());
    png_write_end(png, info);
    return true;
}

// Writes the layout to `file`; throws naming `path`.
void WriteLayout(std::FILE* file, const std::string& path, PngLayout& layout) {
    PngWriter writer;
    if (!writer.ok()) Fail(path, "libpng could not start");
    Sink sink{file, 0};
    if (!WriteImage(writer.png(), writer.info(), &sink, &layout)) {
        if (sink.error != 0)
            throw FileWriteError("PNG file \"" + path + "\": cannot write: " + std::strerror(sink.error), sink.error);
        Fail(path, writer.error());
    }
}

// An exclusive new file (removed again if it cannot be finished), or an
// OutputFile.
void WritePngFile(const std::string& path, const PngOptions& options, PngLayout& layout) {
    if (!options.new_file_only) {
        OutputFile out(path);
        WriteLayout(out.stream(), path, layout);
        out.Commit();
        return;
    }
    // "x": the exclusive open of C11, so an existing file is never touched.
    File file(path, "wbx");
    if (!file.get()) {
        const int error = errno;
        if (error == EEXIST) throw PngFileExists("PNG file \"" + path + "\": exists already");
        throw FileWriteError("PNG file \"" + path + "\": cannot create: " + std::strerror(error), error);
    }
    try {
        WriteLayout(file.get(), path, layout);
    } catch (...) {
        file.Close();
        std::remove(path.c_str());
        throw;
    }
    if (!file.Close()) {
        const int error = errno;
        std::remove(path.c_str());
        throw FileWriteError("PNG file \"" + path + "\": cannot finish writing: " + std::strerror(error), error);
    }
}

std::vector<png_bytep> RowPointers(std::vector<png_byte>& bytes, png_uint_32 width, png_uint_32 height) {
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = bytes.data() + std::size_t{y} * width * 3;
    return rows;
}

void CheckSignature(std::FILE* file, const std::string& path) {
    png_byte signature[8] = {};
    const std::size_t got = std::fread(signature, 1, sizeof signature, file);
    if (got != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0) Fail(path, "not a PNG file");
    std::rewind(file);
}

}  // namespace

RgbImage ToRgb(const Display& display) {
    std::array<Rgb, 16> colours;
    for (int i = 0; i < 16; ++i) colours[static_cast<std::size_t>(i)] = display.palette[i];
    RgbImage image{kScreenWidth, kScreenHeight, std::vector<Rgb>(std::size_t{kScreenWidth} * kScreenHeight)};
    const std::uint8_t* index = display.pixels.Data();
    for (Rgb& pixel : image.pixels) pixel = colours[*index++ & 15];
    return image;
}

void WritePng(const RgbImage& image, const std::string& path, const PngOptions& options) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        Fail(path, "cannot write an image of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                       " with " + std::to_string(image.pixels.size()) + " pixels");
    }
    PngLayout layout;
    layout.width = static_cast<png_uint_32>(image.width);
    layout.height = static_cast<png_uint_32>(image.height);
    std::vector<png_byte> bytes(image.pixels.size() * 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        bytes[3 * i] = image.pixels[i].r;
        bytes[3 * i + 1] = image.pixels[i].g;
        bytes[3 * i + 2] = image.pixels[i].b;
    }
    layout.rows = RowPointers(bytes, layout.width, layout.height);
    if (options.transparent) {
        png_color_16 key{};
        key.red = options.transparent->r;
        key.green = options.transparent->g;
        key.blue = options.transparent->b;
        layout.rgb_key = key;
    }
    WritePngFile(path, options, layout);
}

void WritePng(const Display& display, const std::string& path, const PngOptions& options) {
    PngLayout layout;
    layout.width = kScreenWidth;
    layout.height = kScreenHeight;
    layout.bit_depth = 4;
    layout.colour_type = PNG_COLOR_TYPE_PALETTE;
    // Palette rows gain nothing from filters (they only cost time).
    layout.filter = PNG_FILTER_NONE;
    for (int i = 0; i < 16; ++i) {
        const Rgb c = display.palette[i];
        layout.palette.push_back({c.r, c.g, c.b});
        if (options.transparent) layout.palette_alpha.push_back(static_cast<png_byte>(c == *options.transparent ? 0 : 255));
    }
    // Two pixels a byte, the left one in the high half.
    constexpr std::size_t kRowBytes = kScreenWidth / 2;
    std::vector<png_byte> bytes(kRowBytes * kScreenHeight);
    const std::uint8_t* index = display.pixels.Data();
    for (png_byte& pair : bytes) {
        pair = static_cast<png_byte>(((index[0] & 15) << 4) | (index[1] & 15));
        index += 2;
    }
    layout.rows.resize(kScreenHeight);
    for (std::size_t y = 0; y < layout.rows.size(); ++y) layout.rows[y] = bytes.data() + y * kRowBytes;
    WritePngFile(path, options, layout);
}

RgbImage ReadPng(const std::string& path) {
    File file(path, "rb");
    if (!file.get()) Fail(path, std::string("cannot open: ") + std::strerror(errno));
    CheckSignature(file.get(), path);
    PngReader reader;
    if (!reader.ok()) Fail(path, "libpng could not start");
    ImageSize size;
    if (!ReadHeader(reader.png(), reader.info(), file.get(), &size)) Fail(path, reader.error());
    if (size.row_bytes != std::size_t{size.width} * 3) Fail(path, "unsupported pixel format");

    std::vector<png_byte> bytes(std::size_t{size.width} * size.height * 3);
    std::vector<png_bytep> rows = RowPointers(bytes, size.width, size.height);
    if (!ReadRows(reader.png(), reader.info(), rows.data())) Fail(path, reader.error());

    RgbImage image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    image.pixels.resize(bytes.size() / 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
    return image;
}

}  // namespace kanalsim

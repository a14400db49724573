/*
 * Writes screens and RGB images as PNG files, reads them back, and checks both the pixels and the
 * way they are stored. Most tests start from one display that uses all 16 colours; its files are
 * examined as raw header bytes, through libpng and through ReadPng. Small images that libpng
 * writes in other colour types test the reader alone. The failure tests expect an exception,
 * mostly with the file's path in its message.
 */
#include "platform/image/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/probe.h"
#include "support/temp_dir.h"

// libpng's simplified API serves as an independent reader and writer here,
// so a fault shared by WritePng and ReadPng (say, swapped channels) cannot
// hide behind a round trip.

namespace kanalsim {
namespace {

// Bands of all 16 indices, shifted from row band to row band, with entry 0
// changed to a blue that is not among the fixed colours.
Display AllColours() {
    Display display;
    // A writer that stored the fixed colour table instead of this display's palette would get
    // entry 0 wrong.
    display.palette.SetBackgroundEga(9);
    // Bands are 40 pixels wide and 30 high, 16 of them each way. Pixel (440, 30) gets (11 + 1) %
    // 16 = 12.
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) display.pixels.Set(x, y, (x / 40 + y / 30) % 16);
    return display;
}

// Decodes a whole file to packed RGB bytes, three to a pixel. When the header cannot be read it
// records a failure, returns no bytes and leaves *format as it was, so a caller must check the
// size before indexing.
std::vector<png_byte> ReadWithSimplifiedApi(const std::string& path, png_uint_32* format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << image.message;
        return {};
    }
    *format = image.format;
    EXPECT_EQ(image.width, png_uint_32{kScreenWidth});
    EXPECT_EQ(image.height, png_uint_32{kScreenHeight});
    // The wanted format replaces the stored one reported above, and libpng converts to it.
    // PNG_IMAGE_SIZE depends on it, so it is set before the buffer is sized: 640 x 480 x 3 =
    // 921600 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) ADD_FAILURE() << image.message;
    return bytes;
}

TEST(Png, ToRgbReadsIndicesThroughThePalette) {
    const RgbImage rgb = ToRgb(AllColours());
    ASSERT_EQ(rgb.width, kScreenWidth);
    ASSERT_EQ(rgb.height, kScreenHeight);
    EXPECT_EQ(rgb.At(0, 0), (Rgb{0x00, 0x00, 0xFF}));      // entry 0, changed
    EXPECT_EQ(rgb.At(6 * 40, 0), (Rgb{0xAA, 0x55, 0x00}));  // brown
    EXPECT_EQ(rgb.At(12 * 40 + 39, 29), (Rgb{0xFF, 0x55, 0x55}));
    EXPECT_EQ(rgb.At(11 * 40, 30), (Rgb{0xFF, 0x55, 0x55}));  // next band is shifted by one
    EXPECT_EQ(rgb.At(kScreenWidth - 1, kScreenHeight - 1), (Rgb{0xFF, 0xFF, 0x55}));  // (15 + 15) % 16
}

// Bit depth and colour type from the header; the palette from PLTE.
struct PngHeader {
    int bit_depth = 0, colour_type = 0;
    std::vector<Rgb> palette;
};

// Picks fields out by position instead of decoding, to see how the file stores its pixels. The
// signature takes 8 bytes, the first chunk's length and type 8 more, width and height another 8,
// which puts the bit depth at 24 and the colour type at 25.
PngHeader ReadHeaderOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The cast keeps bytes from 0x80 up positive where char is signed, and at() throws if the file
    // is too short for the index.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes.at(i)); };
    PngHeader header{byte(24), byte(25), {}};
    const std::size_t plte = bytes.find("PLTE");
    if (plte != std::string::npos) {
        // The chunk length stands in the four bytes before the type, high byte first. A palette
        // has at most 256 x 3 = 768 bytes, so the low two suffice; 16 colours give 48.
        const std::size_t length = (std::size_t{byte(plte - 2)} << 8) | byte(plte - 1);
        for (std::size_t i = 0; i + 2 < length; i += 3)
            header.palette.push_back({byte(plte + 4 + i), byte(plte + 5 + i), byte(plte + 6 + i)});
    }
    return header;
}

void ExpectPixelsOf(const std::string& path, const Display& display) {
    png_uint_32 format = 0;
    const std::vector<png_byte> bytes = ReadWithSimplifiedApi(path, &format);
    const RgbImage expected = ToRgb(display);
    // Guards the indexing below, also against the empty result of a failed read. ASSERT leaves
    // just this helper; the calling test goes on.
    ASSERT_EQ(bytes.size(), expected.pixels.size() * 3);
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        const Rgb got{bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
        ASSERT_EQ(got, expected.pixels[i]) << "pixel " << i;
    }
}

// The screen goes out as a 4-bit palette of its 16 colours: exact, a third
// smaller than RGB and several times quicker to write.
TEST(Png, WritesTheScreenAsA4BitPaletteOfItsColours) {
    TempDir dir;
    const Display display = AllColours();
    WritePng(display, dir.File("screen.png"));

    const PngHeader header = ReadHeaderOf(dir.File("screen.png"));
    EXPECT_EQ(header.bit_depth, 4);
    EXPECT_EQ(header.colour_type, PNG_COLOR_TYPE_PALETTE);
    std::vector<Rgb> palette;
    // Taken from the display, so the changed entry 0 must be in the file too.
    for (int i = 0; i < 16; ++i) palette.push_back(display.palette[i]);
    EXPECT_EQ(header.palette, palette);
    ExpectPixelsOf(dir.File("screen.png"), display);
}

TEST(Png, WritesAnRgbImageAsPlain8BitRgb) {
    TempDir dir;
    const Display display = AllColours();
    WritePng(ToRgb(display), dir.File("rgb.png"));
    const PngHeader header = ReadHeaderOf(dir.File("rgb.png"));
    EXPECT_EQ(header.bit_depth, 8);
    EXPECT_EQ(header.colour_type, PNG_COLOR_TYPE_RGB);
    ExpectPixelsOf(dir.File("rgb.png"), display);
}

// Goldens are compared by colour: one stored as RGB and one stored with
// a palette read back alike.
TEST(Png, PaletteAndRgbFilesOfAScreenReadBackAlike) {
    TempDir dir;
    const Display display = AllColours();
    WritePng(display, dir.File("palette.png"));
    WritePng(ToRgb(display), dir.File("rgb.png"));
    EXPECT_TRUE(ReadPng(dir.File("palette.png")) == ToRgb(display));
    EXPECT_TRUE(ReadPng(dir.File("rgb.png")) == ToRgb(display));
}

TEST(Png, RoundTripKeepsEveryPixel) {
    TempDir dir;
    const RgbImage written = ToRgb(AllColours());
    WritePng(written, dir.File("round.png"));
    EXPECT_TRUE(ReadPng(dir.File("round.png")) == written);
}

// A small file written in another colour type, and the RGB it stands for.
struct Fixture {
    const char* name;
    png_uint_32 format;
    std::vector<png_byte> bytes;     // samples as the format has them
    std::vector<png_byte> colormap;  // RGB entries, for a colormap format
    std::vector<Rgb> expected;       // 4 x 2 pixels
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Fixture's namespace; it
// prints the name in place of the raw bytes.
void PrintTo(const Fixture& f, std::ostream* out) { *out << f.name; }

class PngReadsColourType : public ::testing::TestWithParam<Fixture> {};

TEST_P(PngReadsColourType, AsRgb) {
    const Fixture& f = GetParam();
    TempDir dir;
    const std::string path = dir.File("fixture.png");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 4;
    image.height = 2;
    image.format = f.format;
    // Three bytes per entry: 48 / 3 = 16 for the palette fixture, 0 for the others.
    image.colormap_entries = static_cast<png_uint_32>(f.colormap.size() / 3);
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, f.bytes.data(), 0,
                                        f.colormap.empty() ? nullptr : f.colormap.data()))
        << image.message;

    const RgbImage read = ReadPng(path);
    EXPECT_EQ(read.width, 4);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.pixels, f.expected);
}

// Grey is copied to three channels, and alpha is dropped, not blended: green at alpha 0x80 stays
// (0, 0xFF, 0). The colormap ends in 0xFFFFFE, which a reader using a fixed colour table would get
// wrong. The names become part of the test names, so they may hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Png, PngReadsColourType,
    ::testing::Values(
        Fixture{"grey",
                PNG_FORMAT_GRAY,
                {0, 0x55, 0xAA, 0xFF, 1, 2, 3, 4},
                {},
                {{0, 0, 0}, {0x55, 0x55, 0x55}, {0xAA, 0xAA, 0xAA}, {0xFF, 0xFF, 0xFF},
                 {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}},
        Fixture{"rgba",
                PNG_FORMAT_RGBA,
                {0xFF, 0, 0, 0xFF,  0, 0xFF, 0, 0x80,  0, 0, 0xFF, 0,  1, 2, 3, 4,
                 0x55, 0x55, 0xFF, 0xFF,  9, 8, 7, 6,  0xAA, 0, 0xAA, 0xFF,  0, 0, 0, 0},
                {},
                {{0xFF, 0, 0}, {0, 0xFF, 0}, {0, 0, 0xFF}, {1, 2, 3},
                 {0x55, 0x55, 0xFF}, {9, 8, 7}, {0xAA, 0, 0xAA}, {0, 0, 0}}},
        // 16 entries: stored as a 4-bit palette.
        Fixture{"palette",
                PNG_FORMAT_RGB_COLORMAP,
                {0, 1, 2, 15, 14, 3, 3, 0},
                {0, 0, 0,  0, 0, 0xAA,  0, 0xAA, 0,  0, 0xAA, 0xAA,  0xAA, 0, 0,  0xAA, 0, 0xAA,
                 0xAA, 0x55, 0,  0xAA, 0xAA, 0xAA,  0x55, 0x55, 0x55,  0x55, 0x55, 0xFF,
                 0x55, 0xFF, 0x55,  0x55, 0xFF, 0xFF,  0xFF, 0x55, 0x55,  0xFF, 0x55, 0xFF,
                 0xFF, 0xFF, 0x55,  0xFF, 0xFF, 0xFE},
                {{0, 0, 0}, {0, 0, 0xAA}, {0, 0xAA, 0}, {0xFF, 0xFF, 0xFE},
                 {0xFF, 0xFF, 0x55}, {0, 0xAA, 0xAA}, {0, 0xAA, 0xAA}, {0, 0, 0}}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Expects a std::runtime_error whose text holds both path and problem. An exception of another
// type passes through and fails the test in GoogleTest.
void ExpectFailureNaming(const std::function<void()>& action, const std::string& path, const std::string& problem) {
    try {
        action();
        ADD_FAILURE() << "no error for " << path;
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(problem), std::string::npos) << message;
    }
}

TEST(Png, ReadingAMissingFileFails) {
    TempDir dir;
    const std::string path = dir.File("missing.png");
    ExpectFailureNaming([&] { ReadPng(path); }, path, "cannot open");
}

TEST(Png, ReadingAFileThatIsNoPngFails) {
    TempDir dir;
    const std::string text = dir.File("text.png");
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the read.
    std::ofstream(text) << "just some text, long enough to fill a signature\n";
    ExpectFailureNaming([&] { ReadPng(text); }, text, "not a PNG file");
    const std::string empty = dir.File("empty.png");
    // Braces are needed: with parentheses this would declare a variable called empty instead of
    // making a file.
    std::ofstream{empty};
    ExpectFailureNaming([&] { ReadPng(empty); }, empty, "not a PNG file");
}

// libpng reports this from inside its own reading: the error path that
// jumps back out of it.
TEST(Png, ReadingATruncatedPngFails) {
    TempDir dir;
    const std::string path = dir.File("cut.png");
    WritePng(AllColours(), path);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    try {
        ReadPng(path);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    std::filesystem::resize_file(path, 40);  // inside the header chunk
    EXPECT_THROW(ReadPng(path), std::runtime_error);
}

TEST(Png, WritingWhereNoFileCanBeMadeFails) {
    TempDir dir;
    const std::string path = dir.File("no/such/dir/x.png");
    ExpectFailureNaming([&] { WritePng(AllColours(), path); }, path, "cannot create");
    ExpectFailureNaming([&] { WritePng(ToRgb(AllColours()), path); }, path, "cannot create");
}

// libpng itself only says "Write Error": the message must say why.
TEST(Png, AFailedWriteGivesTheSystemsReason) {
    TempDir dir;
    const std::string full = dir.File("full.png");
    // On Linux /dev/full can be opened but fails writes with ENOSPC, so the error arises while
    // writing, not on creation.
    std::filesystem::create_symlink("/dev/full", full);
    const std::string reason = std::strerror(ENOSPC);
    ExpectFailureNaming([&] { WritePng(AllColours(), full); }, full, reason);
    ExpectFailureNaming([&] { WritePng(ToRgb(AllColours()), full); }, full, reason);
    ExpectFailureNaming([&] { WritePng(AllColours(), full, {.new_file_only = false, .transparent = Rgb{}}); }, full,
                        reason);
}

TEST(Png, WritingAnImageWhosePixelsDoNotFitItsSizeFails) {
    TempDir dir;
    const std::string path = dir.File("odd.png");
    // 3 x 2 needs 6 pixels and this has 5.
    const RgbImage odd{3, 2, std::vector<Rgb>(5)};
    ExpectFailureNaming([&] { WritePng(odd, path); }, path, "3 x 2");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace kanalsim

// kanalsim_make_icon FOLDER SIZE...: the desktop icon, FOLDER/SIZE/kanalsim.png
// for each SIZE (a multiple of 64): an N-channel MOSFET symbol on a blue disc,
// drawn by the program's own primitives and scaled up by whole pixels.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "draw/screen.h"
#include "draw/turtle.h"
#include "encyclopedia/fet_symbols.h"
#include "platform/image/png.h"

namespace {

using namespace kanalsim;

// The symbol with its circle and leads is 45 x 38 pixels: it is drawn in a
// square of this side and scaled up by whole pixels.
constexpr int kSide = 64;
constexpr int kDiscRadius = kSide / 2 - 3;
constexpr int kDiscColour = 1;     // blue
constexpr int kSymbolColour = 15;  // white
constexpr int kCircleColour = 14;  // yellow: the symbol's own circle
// The symbol reaches 29 pixels left and 15 right of its circle's centre:
// this shift centres it on the disc.
constexpr int kSymbolShiftX = 7;
constexpr Point kCorner{100, 100};  // where the square sits on the screen

RgbImage DrawIcon(int scale) {
    Display display;  // palette entry 0 is black, stored as transparent
    Screen screen(display);
    Turtle turtle(screen, [](std::string_view name) -> std::optional<int> {
        if (name == "fgWhite") return kSymbolColour;
        return std::nullopt;
    });
    const auto cx = static_cast<float>(kCorner.x + kSide / 2);
    const auto cy = static_cast<float>(kCorner.y + kSide / 2);
    const auto radius = static_cast<float>(kDiscRadius);
    screen.Circle(cx, cy, radius, kDiscColour);
    screen.Fill(cx, cy, kDiscColour, kDiscColour);

    screen.Circle(cx + kSymbolShiftX, cy, 15, kCircleColour);
    DrawMosEnhancementSymbol(turtle, "n");

    const int size = kSide * scale;
    RgbImage icon{size, size, std::vector<Rgb>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size))};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            icon.pixels[static_cast<std::size_t>(y * size + x)] =
                display.palette[display.pixels.At(kCorner.x + x / scale, kCorner.y + y / scale)];
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kanalsim_make_icon FOLDER SIZE...\n");
        return 2;
    }
    try {
        for (int i = 2; i < argc; ++i) {
            const int size = std::stoi(argv[i]);
            if (size < kSide || size % kSide != 0) {
                std::fprintf(stderr, "kanalsim_make_icon: size %d is no multiple of %d\n", size, kSide);
                return 2;
            }
            const std::filesystem::path folder = std::filesystem::path(argv[1]) / std::to_string(size);
            std::filesystem::create_directories(folder);
            WritePng(DrawIcon(size / kSide), (folder / "kanalsim.png").string(),
                     {.new_file_only = false, .transparent = VgaColour(0)});
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kanalsim_make_icon: %s\n", e.what());
        return 1;
    }
    return 0;
}

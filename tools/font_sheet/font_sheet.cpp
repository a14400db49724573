// Renders each of the program's fonts as a sheet of its 256 glyphs with a
// few lines of German sample text, one PNG per font, to look at.
//   kanalsim_font_sheet OUTPUT_FOLDER [SCALE]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "draw/font_set.h"
#include "draw/screen.h"
#include "draw/text.h"
#include "platform/image/png.h"

namespace {

using namespace kanalsim;

// Draws character sheets for six fonts and writes each as an enlarged PNG. All sheets share one
// Display: main sets up the fonts on a TextKit that draws into its pixels, then DrawSheet clears
// the screen and fills it for one font at a time. Each sheet must be converted, scaled and written
// before the next pass wipes it.
struct SheetFont {
    int id;  // TextOut font id
    const char* name;
    int cell_height;
};
// Each id here needs a matching RegisterFont or SetAdapterFont call in main.
constexpr SheetFont kSheetFonts[] = {
    {31, "31", 12}, {32, "32", 8}, {34, "34", 16}, {35, "35", 12}, {8, "vga16", 16}, {2, "vga14", 14},
};

constexpr const char* kSamples[] = {
    "Übersicht aller FET-Grundschaltungen: Größe, Maß, Äpfel, Öl",
    "rDS = 25kΩ, Ck = 10µF, 20°C, UGS ≈ -2V, fgu ≥ 10Hz, 2∙π∙fgu",
    "»Bootstrap-Schaltung« ║ Rg║R1 ─┘ ¿Wählen Sie? ",
};

// Enlarges by repeating whole pixels: at scale 3, output columns 0 to 2 all read source column 0.
// The scale must be at least 1, as it is also the divisor.
RgbImage Scaled(const RgbImage& image, int scale) {
    RgbImage out;
    out.width = image.width * scale;
    out.height = image.height * scale;
    out.pixels.resize(static_cast<std::size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<std::size_t>(y * out.width + x)] = image.At(x / scale, y / scale);
    return out;
}

void DrawSheet(Display& display, TextKit& text, const SheetFont& font) {
    Screen screen(display);
    screen.SetBackground(63);
    screen.Clear();
    constexpr int kCellWidth = 36;
    const int cell_height = font.cell_height + 8;
    const int mode = font.id == 2 ? 14 : 1;
    for (int code = 0; code < 256; ++code) {
        // Low hex digit picks the column, high digit the row: code 0x4B in a 16-pixel font lands
        // at x = 20 + 11 * 36 = 416, y = 6 + 4 * 24 = 102.
        const int x = 20 + (code % 16) * kCellWidth;
        const int y = 6 + (code / 16) * cell_height;
        char label[8];
        std::snprintf(label, sizeof label, "%02X", code);
        text.TextOut(y, x - 14, 7, 32, 0, label);
        // Count and character are given explicitly so that code 0 still yields a one-character
        // string.
        const std::string glyph(1, static_cast<char>(code));
        text.TextOutCp437(y, x, 1, font.id, mode, glyph);
        screen.Line(static_cast<float>(x), static_cast<float>(y + font.cell_height), static_cast<float>(x + 10),
                    static_cast<float>(y + font.cell_height), 12, 0xAAAA);  // the cell's foot
    }
    // Below the sixteen glyph rows: 394 for a 16-pixel font.
    int y = 6 + 16 * cell_height + 4;
    for (const char* sample : kSamples) {
        text.TextOut(y, 20, 4, font.id, mode, sample);
        y += font.cell_height + 4;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: kanalsim_font_sheet OUTPUT_FOLDER [SCALE]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // atoi yields 0 for text that is no number, which becomes 1 here.
    const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    std::filesystem::create_directories(folder);
    const FontSet fonts = FontSet::LoadEmbedded();
    Display display;
    TextKit text(display.pixels);
    for (int id : {31, 32, 34, 35})
        if (const BitmapFont* f = fonts.Registered(id)) text.RegisterFont(id, f);
    if (const BitmapFont* f = fonts.Adapter8x16()) text.SetAdapterFont(8, f);
    if (const BitmapFont* f = fonts.Adapter8x14()) text.SetAdapterFont(2, f);
    for (const SheetFont& font : kSheetFonts) {
        DrawSheet(display, text, font);
        const std::string path = (folder / ("font-" + std::string(font.name) + ".png")).string();
        WritePng(Scaled(ToRgb(display), scale), path);
        std::cout << path << "\n";
    }
    return 0;
}

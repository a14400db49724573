// Drawing costs against their floors: the plain write of every pixel for
// the full-screen fills, and writing the very pixels a drawing sets, once,
// from a list, for text and symbols. Read the ratios of the times.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ui/colour_scheme.h"
#include "draw/font_set.h"
#include "draw/screen.h"
#include "draw/text.h"
#include "draw/turtle.h"
#include "encyclopedia/fet_symbols.h"

namespace kanalsim {
namespace {

// 640 x 480 gives 307200. It is the item count per iteration of the full-screen benchmarks, so
// their items per second are pixels per second and compare directly.
constexpr std::int64_t kScreenPixels = kScreenWidth * kScreenHeight;

// Runs a drawing of the whole screen, a new colour (1..14) each time.
template <typename Draw>
void MeasureFullScreen(benchmark::State& state, Draw draw) {
    Display display;
    Screen screen(display);
    int colour = 0;
    for (auto _ : state) {
        // The colour runs 1, 2 ... 14 and then 14 % 14 + 1 = 1 again, so it always differs from
        // the one already on the picture. It never becomes 15, the border colour of the flood fill
        // below, which would otherwise meet a border everywhere.
        colour = colour % 14 + 1;
        draw(display, screen, colour);
        benchmark::DoNotOptimize(display.pixels.Data());
    }
    state.SetItemsProcessed(state.iterations() * kScreenPixels);
}

void BM_PlainFill(benchmark::State& state) {
    MeasureFullScreen(state, [](Display& display, Screen&, int colour) { display.pixels.Fill(colour); });
}
BENCHMARK(BM_PlainFill);

void BM_FloodFillFullScreen(benchmark::State& state) {
    MeasureFullScreen(state, [](Display&, Screen& screen, int colour) { screen.Fill(320, 240, colour, 15); });
}
BENCHMARK(BM_FloodFillFullScreen);

void BM_FillBoxFullScreen(benchmark::State& state) {
    MeasureFullScreen(state, [](Display&, Screen& screen, int colour) { screen.FillBox(0, 0, 639, 479, colour); });
}
BENCHMARK(BM_FillBoxFullScreen);

// Where a drawing sets ink, as offsets into the picture.
template <typename Draw>
std::vector<std::size_t> InkOffsets(Draw draw) {
    // Relies on a new Display holding only 0. A pixel the drawing sets several times is listed
    // once, and one it sets to colour 0 is not listed.
    Display display;
    draw(display);
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kScreenPixels); ++i)
        if (display.pixels.Data()[i] != 0) offsets.push_back(i);
    return offsets;
}

// The floor of a drawing: its pixels written once.
void TouchOnce(benchmark::State& state, const std::vector<std::size_t>& offsets) {
    Display display;
    // The offsets were counted from Data(), so row 0 must begin there and the rows must follow
    // each other without gaps.
    std::uint8_t* pixels = display.pixels.Row(0);
    std::uint8_t colour = 0;
    for (auto _ : state) {
        // Wraps from 255 to 0, so each pass still writes a value other than the last one.
        ++colour;
        for (std::size_t offset : offsets) pixels[offset] = colour;
        benchmark::DoNotOptimize(pixels);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(offsets.size()));
}

// Counts the distinct pixels as items, not the writes, so a drawing and its floor share one item
// count. The callers' InkOffsets pass runs the drawing once before the timed loop, which also gets
// the function-local statics built outside the timing.
template <typename Draw>
void Measure(benchmark::State& state, Draw draw, const std::vector<std::size_t>& offsets) {
    Display display;
    for (auto _ : state) {
        draw(display);
        benchmark::DoNotOptimize(display.pixels.Data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(offsets.size()));
}

const FontSet& Fonts() {
    static const FontSet fonts = FontSet::LoadEmbedded();
    return fonts;
}

void DrawTextScreen(Display& display) {
    static const std::string line =
        "  net die Schaltungen nach Ihren individuellen Vorgaben. Danach können Sie die Oszillogramme u1 und u2";
    // The kit is built and the font registered on every call, so both are part of the measured
    // time.
    TextKit text(display.pixels);
    text.RegisterFont(35, Fonts().Registered(35));
    // The last line starts at y = 468, as 468 + 12 = 480 still fits: 40 lines.
    for (int y = 0; y + 12 <= kScreenHeight; y += 12) text.TextOut(y, 0, 15, 35, 1, line);
}

void DrawAllSymbols(Display& display) {
    using SymbolDraw = void (*)(Turtle&, std::string_view);
    static constexpr SymbolDraw kSymbols[] = {DrawJfetSymbol, DrawMosDepletionSymbol, DrawMosEnhancementSymbol,
                                              DrawJfetSymbolTurned, DrawMosDepletionSymbolTurned,
                                              DrawMosEnhancementSymbolTurned};
    static const ColourScheme colours;
    Screen screen(display);
    Turtle turtle(screen, [](std::string_view name) { return colours.Lookup(name); });
    int x = 40;
    // Twelve drawings, 48 pixels apart, from x = 40 to x = 568. The symbol functions take no
    // coordinates, so MoveTo has to set the starting point before each one.
    for (SymbolDraw symbol : kSymbols) {
        for (const char* polarity : {"n", "p"}) {
            screen.MoveTo({x, 240});
            symbol(turtle, polarity);
            x += 48;
        }
    }
}

// Its callers enter no timed loop when this returns false; the error set here is then their
// result.
bool HaveTextFont(benchmark::State& state) {
    if (Fonts().Registered(35)) return true;
    state.SkipWithError("no embedded font 35");
    return false;
}

void BM_ScreenOfText(benchmark::State& state) {
    if (HaveTextFont(state)) Measure(state, DrawTextScreen, InkOffsets(DrawTextScreen));
}
BENCHMARK(BM_ScreenOfText);

void BM_ScreenOfTextFloor(benchmark::State& state) {
    if (HaveTextFont(state)) TouchOnce(state, InkOffsets(DrawTextScreen));
}
BENCHMARK(BM_ScreenOfTextFloor);

void BM_SymbolStrings(benchmark::State& state) { Measure(state, DrawAllSymbols, InkOffsets(DrawAllSymbols)); }
BENCHMARK(BM_SymbolStrings);

void BM_SymbolStringsFloor(benchmark::State& state) { TouchOnce(state, InkOffsets(DrawAllSymbols)); }
BENCHMARK(BM_SymbolStringsFloor);

}  // namespace
}  // namespace kanalsim

// Expands to main(), so it has to stand outside the namespaces.
BENCHMARK_MAIN();

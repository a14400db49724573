// Drawing costs against the floor: one plain write of every pixel. Each
// benchmark reports pixels per second (items), so the ratios read directly.

#include <benchmark/benchmark.h>

#include <string>

#include "app/colour_scheme.h"
#include "app/fonts.h"
#include "draw/screen.h"
#include "draw/text.h"
#include "draw/turtle.h"
#include "encyclopedia/fet_symbols.h"

namespace kanalsim {
namespace {

constexpr std::int64_t kScreenPixels = kScreenWidth * kScreenHeight;

void BM_PlainFill(benchmark::State& state) {
    Display display;
    int colour = 0;
    for (auto _ : state) {
        display.pixels.Fill(++colour);
        benchmark::DoNotOptimize(display.pixels.Data());
    }
    state.SetItemsProcessed(state.iterations() * kScreenPixels);
}
BENCHMARK(BM_PlainFill);

void BM_FloodFillFullScreen(benchmark::State& state) {
    Display display;
    Screen screen(display);
    int colour = 1;
    for (auto _ : state) {
        colour = colour % 14 + 1;
        screen.Fill(320, 240, colour, 15);
        benchmark::DoNotOptimize(display.pixels.Data());
    }
    state.SetItemsProcessed(state.iterations() * kScreenPixels);
}
BENCHMARK(BM_FloodFillFullScreen);

void BM_FillBoxFullScreen(benchmark::State& state) {
    Display display;
    Screen screen(display);
    int colour = 0;
    for (auto _ : state) {
        screen.FillBox(0, 0, 639, 479, ++colour);
        benchmark::DoNotOptimize(display.pixels.Data());
    }
    state.SetItemsProcessed(state.iterations() * kScreenPixels);
}
BENCHMARK(BM_FillBoxFullScreen);

// Counts the pixels a drawing sets, to turn its time into a per-pixel rate.
template <typename Draw>
std::int64_t InkPixels(Draw draw) {
    Display display;
    draw(display);
    std::int64_t n = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) n += display.pixels.At(x, y) != 0;
    return n;
}

void BM_ScreenOfText(benchmark::State& state) {
    static const FontSet fonts = FontSet::LoadEmbedded();
    if (!fonts.Registered(35)) {
        state.SkipWithError("no embedded font 35");
        return;
    }
    const std::string line =
        "  net die Schaltungen nach Ihren individuellen Vorgaben. Danach können Sie die Oszillogramme u1 und u2";
    auto draw = [&](Display& display) {
        TextKit text(display.pixels);
        text.RegisterFont(35, fonts.Registered(35));
        for (int y = 0; y + 12 <= kScreenHeight; y += 12) text.TextOut(y, 0, 15, 35, 1, line);
    };
    const std::int64_t ink = InkPixels(draw);
    Display display;
    for (auto _ : state) {
        draw(display);
        benchmark::DoNotOptimize(display.pixels.Data());
    }
    state.SetItemsProcessed(state.iterations() * ink);
    state.counters["ink_pixels"] = static_cast<double>(ink);
}
BENCHMARK(BM_ScreenOfText);

void BM_SymbolStrings(benchmark::State& state) {
    using SymbolDraw = void (*)(Turtle&, std::string_view);
    static constexpr SymbolDraw kSymbols[] = {DrawJfetSymbol, DrawMosDepletionSymbol, DrawMosEnhancementSymbol,
                                              DrawJfetSymbolTurned, DrawMosDepletionSymbolTurned,
                                              DrawMosEnhancementSymbolTurned};
    const ColourScheme colours;
    auto draw = [&](Display& display) {
        Screen screen(display);
        Turtle turtle(screen, [&](std::string_view name) { return colours.Lookup(name); });
        int x = 40;
        for (SymbolDraw symbol : kSymbols) {
            for (const char* polarity : {"n", "p"}) {
                screen.MoveTo({x, 240});
                symbol(turtle, polarity);
                x += 48;
            }
        }
    };
    const std::int64_t ink = InkPixels(draw);
    Display display;
    for (auto _ : state) {
        draw(display);
        benchmark::DoNotOptimize(display.pixels.Data());
    }
    state.SetItemsProcessed(state.iterations() * ink);
    state.counters["ink_pixels"] = static_cast<double>(ink);
}
BENCHMARK(BM_SymbolStrings);

}  // namespace
}  // namespace kanalsim

BENCHMARK_MAIN();

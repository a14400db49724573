// The heaviest screens against the floor of drawing: one write of every
// pixel of the 640 x 480 picture. Each screen runs as the program runs it,
// through its own screen function on the headless backend, from a started
// program with the state the screens before it leave. x_floor is the
// screen's time over the floor's, both CPU time of this thread, measured
// in the same run; read it, not the times, on a busy machine.

#include <benchmark/benchmark.h>

#include <time.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/shell.h"
#include "measured_runs.h"

namespace kanalsim {
namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A fill of a new colour that the compiler must keep: the picture counts
// as read afterwards.
void TouchEveryPixel(Framebuffer& pixels, int& colour) {
    colour = colour % 15 + 1;
    pixels.Fill(colour);
    benchmark::DoNotOptimize(pixels.Data());
    benchmark::ClobberMemory();
}

// CPU seconds of one touch of every pixel, the mean over about 20 ms.
double FloorSeconds() {
    Display display;
    int colour = 0;
    long touches = 0;
    const double start = ThreadSeconds();
    double now = start;
    while (now - start < 0.02) {
        for (int i = 0; i < 16; ++i) TouchEveryPixel(display.pixels, colour);
        touches += 16;
        now = ThreadSeconds();
    }
    return (now - start) / static_cast<double>(touches);
}

void BM_FloorTouchEveryPixel(benchmark::State& state) {
    Display display;
    int colour = 0;
    for (auto _ : state) TouchEveryPixel(display.pixels, colour);
    state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
BENCHMARK(BM_FloorTouchEveryPixel)->Unit(benchmark::kMicrosecond);

// The timed part is also clocked here, so that the ratio is a plain
// number of floors.
void BM_Screen(benchmark::State& state, const ScreenRun* run) {
    double spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto headless = PrepareScreen(*run);
        if (!headless) {
            state.SkipWithError("the lead does not reach the screen");
            break;
        }
        state.ResumeTiming();
        const double start = ThreadSeconds();
        RunPreparedScreen(*run, *headless);
        spent += ThreadSeconds() - start;
        state.PauseTiming();
        headless.reset();
        state.ResumeTiming();
    }
    if (state.iterations() > 0)
        state.counters["x_floor"] = spent / static_cast<double>(state.iterations()) / FloorSeconds();
}

[[maybe_unused]] const bool kScreensRegistered = [] {
    for (const ScreenRun& run : HeaviestScreens())
        benchmark::RegisterBenchmark(("BM_Screen/" + std::string(run.name)).c_str(), BM_Screen, &run)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

std::string TourKeys() {
    std::ifstream in(KANALSIM_TOUR_KEYS, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tour of every circuit, page and menu (the key script the tests and
// the memory check run) in this process, on the virtual clock.
void BM_TourInProcess(benchmark::State& state) {
    const std::string tour = TourKeys();
    if (tour.empty()) {
        state.SkipWithError("no tour keys at " KANALSIM_TOUR_KEYS);
        return;
    }
    const double keys = static_cast<double>(ParseKeyScript(tour).size());
    double spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto headless = std::make_unique<HeadlessProgram>(StartedFonts(), tour);
        state.ResumeTiming();
        const double start = ThreadSeconds();
        try {
            RunScreens(headless->program, ScreenId::MainMenu);
        } catch (const InputEnded&) {
            state.SkipWithError("the tour ran out of keys before the program ended");
            break;
        }
        spent += ThreadSeconds() - start;
        state.PauseTiming();
        headless.reset();
        state.ResumeTiming();
    }
    state.counters["keys"] = keys;
    if (state.iterations() > 0) state.counters["us_per_key"] = 1e6 * spent / static_cast<double>(state.iterations()) / keys;
}
BENCHMARK(BM_TourInProcess)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kanalsim

#include "measured_runs.h"

#include "app/shell.h"

namespace kanalsim {
namespace {

// The worked example of a circuit, typed field by field: UB, Ugs, ID, URs
// (gate dividers only), the suggested operating point, S, rDS, fgu and the
// resistor. The enhancement circuits take a steeper slope.
std::string ExampleFields(int circuit, int variant) {
    const bool gate_divider = (variant == 1 && (circuit == 3 || circuit == 6)) || circuit == 9;
    const char* slope = circuit >= 7 ? "25" : "3.5";
    return std::string("20<Enter>3<Enter>2<Enter>") + (gate_divider ? "2<Enter>" : "") + "<Enter>" + slope +
           "<Enter>20<Enter>20<Enter>100<Enter>";
}

// Calculated ("j"), then the oscillogram and the frequency response ("o").
std::string ThroughTheViews(int circuit) { return ExampleFields(circuit, 0) + "jo"; }

}  // namespace

std::span<const ScreenRun> HeaviestScreens() {
    // Built on first use: benchmarks register from other files' static
    // initialisers.
    static const std::string circuit1 = ThroughTheViews(1), circuit9 = ThroughTheViews(9);
    static const ScreenRun runs[] = {
        {"CircuitOverview", ScreenId::CircuitOverview, "sn", ""},
        {"Circuit1WithSolutionAndViews", ScreenId::CircuitScreen, "sn1", circuit1.c_str()},
        {"Circuit9WithSolutionAndViews", ScreenId::CircuitScreen, "sn9", circuit9.c_str()},
        {"JfetPage", ScreenId::JfetPage, "us", ""},
        {"DepletionPage", ScreenId::DepletionPage, "umv", ""},
        {"EnhancementPage", ScreenId::EnhancementPage, "uma", ""},
    };
    return runs;
}

const FontSet& StartedFonts() {
    static const FontSet fonts = FontSet::LoadEmbedded();
    return fonts;
}

HeadlessProgram::HeadlessProgram(const FontSet& fonts, std::string_view keys)
    : backend(ParseKeyScript(keys)), program(backend, fonts) {
    StartUp(program);
}

std::unique_ptr<HeadlessProgram> PrepareScreen(const ScreenRun& run) {
    auto headless = std::make_unique<HeadlessProgram>(StartedFonts(), std::string(run.lead) + run.keys);
    try {
        for (ScreenId id = ScreenId::MainMenu; id != run.screen; id = RunScreen(id, headless->program))
            if (id == ScreenId::Exit) return nullptr;
    } catch (const InputEnded&) {
        return nullptr;
    }
    return headless;
}

void RunPreparedScreen(const ScreenRun& run, HeadlessProgram& headless) {
    try {
        RunScreen(run.screen, headless.program);
    } catch (const InputEnded&) {
        // The screen waits for a key that does not come: it is drawn.
    }
}

}  // namespace kanalsim

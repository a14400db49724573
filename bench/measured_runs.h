#pragma once
// The screens the benchmarks time, on the headless backend (its waits take
// no time), each reached from the main menu as a learner reaches it.

#include <memory>
#include <span>
#include <string>

#include "ui/program.h"
#include "platform/headless/headless_backend.h"
#include "ui/screen_registry.h"

namespace kanalsim {

struct ScreenRun {
    const char* name;
    ScreenId screen;
    const char* lead;  // the keys from the main menu to the screen
    const char* keys;  // typed into the screen; its run ends when they are used up
};

// The circuit overview, circuit screens with their worked solution and
// both signal views, the three type pages.
std::span<const ScreenRun> HeaviestScreens();

// A started program on the headless backend, fed `keys`.
struct HeadlessProgram {
    HeadlessProgram(const FontSet& fonts, std::string_view keys);
    HeadlessBackend backend;
    Program program;
};

const FontSet& StartedFonts();

// A program run from the main menu along the lead, up to the screen of
// `run`; null when the lead does not reach it.
std::unique_ptr<HeadlessProgram> PrepareScreen(const ScreenRun& run);
// Runs the screen until its keys are used up.
void RunPreparedScreen(const ScreenRun& run, HeadlessProgram& headless);

}  // namespace kanalsim

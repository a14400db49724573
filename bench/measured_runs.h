#pragma once
// The runs the benchmarks time, on the headless backend (its waits take
// no time): the heaviest screens, each entered with the state the screens
// before it leave, and a tour of every screen of the program.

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

// From the main menu through every screen: the colour menu with each
// scheme, both notes panels, the type overview and its three pages, the
// circuit overview with its arrows, all nine circuits for both channels
// and both variants through the worked solution and the signal views, the
// exit question answered "n", and at last "j".
std::string TourScript();

}  // namespace kanalsim

#pragma once
// A fresh program on the headless backend, started as the real one starts,
// for screen tests.

#include <memory>
#include <string>
#include <string_view>

#include "ui/program.h"
#include "app/shell.h"
#include "platform/headless/headless_backend.h"

namespace kanalsim {

// The embedded fonts, parsed once for all tests.
const FontSet& TestFonts();

struct ShellRun {
    explicit ShellRun(std::string_view script = {});

    HeadlessBackend backend;
    Program program{backend, TestFonts()};

    // Runs screens from `first` until one returns `until` (or Exit); returns
    // the screen that stopped it.
    ScreenId RunUntil(ScreenId first, ScreenId until);
    // Runs the whole program until it ends or the script is used up.
    void RunToEnd();
    const Framebuffer& pixels() const { return backend.pixels(); }
};

}  // namespace kanalsim

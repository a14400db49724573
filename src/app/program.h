#pragma once
// Program-wide state: everything the screens share lives here, so a test
// can make a fresh program.

#include <string>

#include "app/colour_scheme.h"
#include "app/fonts.h"
#include "draw/char_grid.h"
#include "draw/screen.h"
#include "draw/text.h"
#include "draw/turtle.h"
#include "platform/platform.h"

namespace kanalsim {

struct Program {
    Program(Platform& host, const FontSet& font_set)
        : platform(host),
          fonts(font_set),
          screen(host.display()),
          text(host.screen()),
          grid(host.screen(), font_set.Adapter8x16()),
          turtle(screen, [this](std::string_view name) { return colours.Lookup(name); }) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Platform& platform;
    const FontSet& fonts;
    ColourScheme colours;
    Screen screen;
    TextKit text;
    CharGrid grid;
    Turtle turtle;
    std::string channelPolarity = "n";
};

}  // namespace kanalsim

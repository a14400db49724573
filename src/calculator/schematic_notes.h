#pragma once
// The values the calculator writes into the schematic while they are
// typed: voltages in blue, the drain current in red with its arrow. Places
// are screen pixels (x, y), not offsets from the schematic's origin.

#include <string_view>

#include "draw/screen.h"
#include "ui/colour_scheme.h"

namespace kanalsim {

struct Program;

// A text in font 32, mode 1, with its top-left corner at `at`.
void DrawSchematicNote(Program& program, Point at, std::string_view text,
                       ColourRole ink = &ColourScheme::fgBlue);

// The drain current: "+ID=" or "-ID=", the ID text with "mA", and the
// arrow, a turtle path drawn in red from `arrowStart`.
struct CurrentNote {
    Point sign, value;
    Point arrowStart;
    std::string_view arrow;
};

// The arrow along the drain lead of an upright FET (circuits 2, 5, 7, 8)
// and along the drain line of a turned one (circuits 3, 6, 9).
inline constexpr std::string_view kUprightCurrentArrow = "TA270R24TA250L6TA0BD1BL1NL3U1L3TA290R6TA270TA0";
inline constexpr std::string_view kTurnedCurrentArrow = "TA0NR45TA20NR6TA340R6TA0U4BL1BD2D2";

void DrawCurrentNote(Program& program, const CurrentNote& note);

}  // namespace kanalsim

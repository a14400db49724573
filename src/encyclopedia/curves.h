#pragma once
// The six characteristic-curve plots: transfer characteristic
// ("Steuerkennlinie") and output characteristics of the N- and P-channel
// types, fixed sketches drawn from turtle strings, each at the origin it is
// given (type pages: (6, 320) and (320, 320); circuit screens: (304, 16));
// the output plots also read the type overview's keys,
// which colour their two upper curves. Every plot leaves the pen colour at
// fgWhite and the turn angle at 0.

#include <vector>

#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

enum class Plot {
    TransferN,             // junction FET and MOS depletion type
    TransferP,
    EnhancementTransferN,  // MOS enhancement type
    EnhancementTransferP,
    OutputN,               // all three types
    OutputP,
};

// A circuit screen frames its transfer plot; a type page does not.
enum class PlotPlace { TypePage, CircuitScreen };

// Where a plot's coordinates start.
struct PlotOrigin {
    float x, y;
};

// Any of the six by its id (the frame applies to transfer plots only). The
// two upper output curves are red unless the type overview's keys chose
// the enhancement type ("m" then "a").
void DrawPlot(Program& program, Plot plot, PlotOrigin at, PlotPlace place = PlotPlace::TypePage);

}  // namespace kanalsim

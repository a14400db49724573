#pragma once
// The six characteristic-curve plots: transfer characteristic
// ("Steuerkennlinie") and output characteristics of the N- and P-channel
// types, fixed sketches drawn from turtle strings. Each reads its place
// from Program::plotOriginX/Y (type pages: (6, 320) and (320, 320); circuit
// screens: (304, 16)); the output plots also read the type overview's keys,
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

void DrawTransferCurveN(Program& program, PlotPlace place);
void DrawTransferCurveP(Program& program, PlotPlace place);
void DrawEnhancementTransferCurveN(Program& program, PlotPlace place);
void DrawEnhancementTransferCurveP(Program& program, PlotPlace place);
// The two upper curves are red unless the keys chose the enhancement type
// ("m" then "a").
void DrawOutputCurvesN(Program& program);
void DrawOutputCurvesP(Program& program);

// Any of the six by its id (the frame applies to transfer plots only).
void DrawPlot(Program& program, Plot plot, PlotPlace place = PlotPlace::TypePage);

// Every text the plot draws when placed at (x, y), for the screens'
// text registry.
void AddPlotTexts(std::vector<ScreenText>& out, Plot plot, float x, float y);

}  // namespace kanalsim

#pragma once
// The schematics of the nine basic circuits: terminals, wiring and
// components around the FET symbol, component labels and the two small
// sine curves of u1 and u2. Every routine draws relative to the drawing
// origin (screen.originX/Y: the top-left corner of an overview cell, or
// (428, 3) on a circuit screen) and reads the channel polarity for the sign
// at "UB".
//
// A circuit is drawn in a fixed order: the terminal routine, the FET circle
// (radius 15, main ink) at the circle offset, the FET symbol, the schematic
// routine. The schematic's wiring goes on from where the symbol left the
// pen (the foot of the source lead, or the drain lead of a turned symbol),
// in the pen colour the symbol set; so after an upright junction-FET symbol
// the wiring lies one pixel right of where it lies after a MOS symbol.

#include <string_view>
#include <vector>

#include "draw/screen.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;
class Turtle;

// Five terminal circles each.
void DrawSourceTerminals(Program& program);        // circuits 1, 4, 7
void DrawDrainTerminals(Program& program);         // 2, 5 in the basic variant
void DrawDrainDividerTerminals(Program& program);  // 2, 5 in the divider variant; 8
void DrawGateTerminals(Program& program);          // 3, 6, 9

// Wiring, labels and curves, from the pen the FET symbol left.
void DrawSourceSchematic(Program& program);         // 1, 4: Rs and Cs

// Where a schematic puts "u1" and "u2", offsets from the origin.
struct SignalLabelPlaces {
    Point u1, u2;
};

// "u1", "u2" and "0V"; every schematic routine calls it with its places.
void DrawSignalLabels(Program& program, const SignalLabelPlaces& places);

using ProgramDraw = void (*)(Program&);
using SymbolDraw = void (*)(Turtle&, std::string_view polarity);

// Everything that differs between the circuits' drawings.
struct CircuitDrawing {
    ProgramDraw terminals;
    Point circleOffset;  // centre of the FET circle from the origin
    SymbolDraw symbol;
    ProgramDraw schematic;
    SignalLabelPlaces signalLabels;  // those the schematic uses
};

// The drawing of circuit 1..9 in a design variant (0 basic, 1 divider);
// only circuits 2, 3, 5 and 6 have two. Any other number throws
// std::out_of_range.
const CircuitDrawing& CircuitDrawingOf(int circuit, int variant);

// Terminals, FET circle, symbol and schematic at the drawing origin.
void DrawCircuit(Program& program, const CircuitDrawing& drawing);

}  // namespace kanalsim

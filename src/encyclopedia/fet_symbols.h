#pragma once
// The circuit symbols of the three FET types, upright (drain up, source
// down, gate from the left) and turned by 90 degrees (gate lead down). Each
// draws from the current point, the centre of the circle drawn just before,
// in the colour fgWhite, with the arrow of the channel polarity ("n" or
// "p"; any other text draws no arrow). Each leaves the turn angle at 0 and
// the pen where the schematic goes on:
//
//   DrawJfetSymbol                 (+9, +18) foot of the source lead
//   DrawMosDepletionSymbol         (+8, +18)
//   DrawMosEnhancementSymbol       (+8, +18)
//   DrawJfetSymbolTurned           (+8, -9)
//   DrawMosDepletionSymbolTurned   (+8, -7)
//   DrawMosEnhancementSymbolTurned (+8, -7)

#include <string_view>

namespace kanalsim {

class Turtle;

void DrawJfetSymbol(Turtle& turtle, std::string_view polarity);
void DrawMosDepletionSymbol(Turtle& turtle, std::string_view polarity);
void DrawMosEnhancementSymbol(Turtle& turtle, std::string_view polarity);
void DrawJfetSymbolTurned(Turtle& turtle, std::string_view polarity);
void DrawMosDepletionSymbolTurned(Turtle& turtle, std::string_view polarity);
void DrawMosEnhancementSymbolTurned(Turtle& turtle, std::string_view polarity);

}  // namespace kanalsim

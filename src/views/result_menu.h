#pragma once
// The two key legends after a design: the result menu (signal views, new
// calculation, back to the main menu) and the after-views menu, the key
// loop they share, and the new calculation on F10 that both install.
//
// From the first result menu of a run on, F10 stays trapped on every
// screen: each press reopens the circuit screen of circuitNumber from its
// first step, for the channel it was opened for, by throwing a screen
// transfer that the screen loop catches.

#include <span>
#include <vector>

#include "platform/keys.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

// Beeps, arms F10, draws the legend over the bottom bar as the worked
// solution left it, installs the new calculation and runs the key loop.
// After a design without a meaningful solution the bar's message stays
// until a key is waiting (F10 acts meanwhile); then the legend replaces
// it and that key is the menu's. Returns the key; F10 never comes back.
Key ShowResultMenu(Program& program);
// Clears x 1 to 550 of the bottom bar, draws its legend, installs the new
// calculation again and runs the key loop; returns the key.
Key ShowAfterViewsMenu(Program& program);

// Keeps the channel and variant now chosen as those F10 reopens the
// circuit for.
// The result menus call it; a circuit screen opened from the overview
// may call it too, so F10 pressed before its first result keeps its
// channel.
void KeepNewCalculationCircuit(Program& program);
// The F10 handler: for circuitNumber 1 to 9 it gives back the kept
// channel and variant and throws ScreenTransfer(ScreenId::CircuitScreen); for any
// other number it does nothing.
void StartNewCalculation(Program& program);

// "weiter mit", the key names and their explanations laid over them.
std::span<const ScreenText> ResultMenuLegend();
std::span<const ScreenText> AfterViewsLegend();
// The blinking "?" of both menus.
ScreenText ResultMenuPrompt();

}  // namespace kanalsim

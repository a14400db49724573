#pragma once
// The circuit overview: all nine basic circuits in a 3 x 3 grid (columns
// source, drain, gate circuit; rows junction FET, MOS depletion, MOS
// enhancement type), each with its number, title and labelled schematic
// for the chosen channel. The arrow keys switch the drain and gate cells of
// the first two rows between their basic and divider variants; a digit 1..9
// opens that circuit, every other key goes back to the main menu.

#include <span>
#include <vector>

#include "platform/keys.h"
#include "ui/screen_registry.h"
#include "ui/screen_text.h"

namespace kanalsim {

ScreenId ShowCircuitOverview(Program& program);
// The outline, the grid lines and the painted title and bottom bars.
void DrawOverviewFrame(Program& program);

// One cell of the grid; it spans from (left, top) to the next column and
// row starts (right, bottom), which it shares with its neighbours' lines.
struct OverviewCell {
    int circuit;
    int left, top, right, bottom;
    ScreenText number;
    ScreenText line1, line2;
    // The channel letter over the leading blank of line 2, or the channel
    // prefix after line 1 in the enhancement row: for "n" and for "p".
    ScreenText channel[2];
};

// In drawing order, column by column: 1, 4, 7, 2, 5, 8, 3, 6, 9.
std::span<const OverviewCell> OverviewCells();
const OverviewCell& OverviewCellOf(int circuit);
// "Wählen Sie !", "andere Schaltungen:", "Schaltungs-Nr.:", "<┘ = Menü".
std::span<const ScreenText> OverviewLegend();
// The key caps of <- and -> as the key loop shows them in turn: frame and
// arrow of <-, then frame and arrow of ->.
std::span<const ScreenText> OverviewKeySymbols();
// The blinking "?", and where the selection key is shown.
ScreenText OverviewPrompt();
ScreenText OverviewKeyEcho(std::string_view utf8);

// The value of the leading number of a key's text; 0 when it does not
// start with a digit.
int CircuitNumberOf(const Key& key);

}  // namespace kanalsim

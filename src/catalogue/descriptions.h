#pragma once
// The circuit descriptions: the short text in the upper left of a circuit
// screen (x 1 to 426, y 17 to 174, left of the transfer characteristic)
// that states the circuit's role, its gain and output resistance and how
// its gate bias comes about. A page is one routine, or a head routine and
// a tail routine; a few words follow the channel type. They are drawn
// into blank runs their line leaves for them, as are the yellow formula
// highlights, so every row is a text of its own.

#include <span>
#include <string_view>
#include <vector>

#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

// Which channel a row is drawn for.
enum class Shown { Always, NOnly, POnly };

struct DescriptionRow {
    ScreenText text;
    Shown shown = Shown::Always;
};

// The rows of one page routine, top to bottom as drawn.
struct DescriptionPage {
    std::string_view routine;
    std::span<const DescriptionRow> rows;
};

// The pages of the learner's design (one or two; the drain and gate
// circuits' variants have their own), with the words of the learner's
// channel. No circuit chosen draws nothing. Nothing is cleared first: the
// circuit screen was cleared before.
void DrawCircuitDescription(Program& program);

// All twelve pages, for the checks of their overlays and placement.
std::span<const DescriptionPage> DescriptionPages();

}  // namespace kanalsim

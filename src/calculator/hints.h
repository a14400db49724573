#pragma once
// The hint panel of the entry stage: "Auswahlkriterien:" with its advice,
// the advice on S, rDS and fgu in its lower box, and the three lines on
// reing or Rg at its foot. Advice only: no value is checked against it,
// and only the circuit and the channel choose its texts.

#include <span>
#include <vector>

#include "design/circuit.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

// Clears the whole panel and draws the criteria of the program's circuit
// and channel.
void DrawSelectionCriteria(Program& program);

// The slope hints and the resistor hint of the circuit and variant, as the
// entry draws them after the operating point.
void DrawLowerHints(Program& program);
// The whole panel of the circuit: criteria, slope hints, resistor hint.
void DrawHintPanel(Program& program);

// The criteria lines drawn for a circuit and channel.
std::vector<ScreenText> SelectionCriteriaTexts(const Circuit& circuit, bool nChannel);

}  // namespace kanalsim

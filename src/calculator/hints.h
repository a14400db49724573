#pragma once
// The hint panel of the entry stage: "Auswahlkriterien:" with its advice,
// the advice on S, rDS and fgu in its lower box, and the three lines on
// reing or Rg at its foot. Advice only: no value is checked against it,
// and only the circuit and the channel choose its texts.

#include <span>
#include <vector>

#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

// Clears the whole panel and draws the criteria of program.circuitNumber
// and program.channelPolarity.
void DrawSelectionCriteria(Program& program);
// Clear the lower box and draw the slope advice.
void DrawSlopeHints(Program& program);             // junction FET, depletion type
void DrawSlopeHintsEnhancement(Program& program);  // enhancement type
// Three lines at the panel's foot, drawn without clearing.
void DrawReingHintSource(Program& program);
void DrawReingHint(Program& program);
void DrawRgHintGate(Program& program);
void DrawRgHintDivider(Program& program);

// The slope hints and the resistor hint of the circuit and variant, as the
// entry draws them after the operating point.
void DrawLowerHints(Program& program);
// The whole panel of the circuit: criteria, slope hints, resistor hint.
void DrawHintPanel(Program& program);

// The criteria lines drawn for a circuit (1..9) and channel ("n" or "p").
std::vector<ScreenText> SelectionCriteriaTexts(int circuit, bool nChannel);
void AddHintTexts(std::vector<ScreenText>& out);

}  // namespace kanalsim

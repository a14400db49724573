#pragma once
// The frequency-response panel (x 428 to 638, y 309 to 462): amplitude of
// u2 (0 to UB Vss over y 439 to 339) and phase of u2 against u1 (50 pixels
// per 90°) from 10 Hz to 100 kHz on four decades of 37.5 pixels, with the
// input held at the swing that gives maxU2pp at mid frequencies. The low
// end falls with the high-pass of Ck and the input resistance; the source
// circuits 1 and 4 also count Rs ║ Cs. A four-note cue ends every plot.

#include <span>
#include <vector>

#include "design/circuit.h"
#include "design/design_record.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

enum class FrequencyVariant { Source, Drain, Gate, EnhancementSource };

// One computed frequency: where its amplitude and phase points go. A
// coordinate that its values leave undefined (vu = 0, an undefined Ck) is
// NaN, and that point is not drawn.
struct FrequencyPoint {
    float f;
    float x;
    float amplitudeY;
    float phaseY;
};

inline constexpr int kDecades = 4;
inline constexpr int kFrequenciesPerDecade = 181;  // f0, 1.05 f0, ... 10 f0

// The 4 × 181 points of a design for the swing maxU2pp on the grid step
// of its UB.
std::vector<FrequencyPoint> FrequencyResponsePoints(FrequencyVariant variant, const DesignRecord& record,
                                                    float maxU2pp, float gridStep);

void DrawFrequencyResponseFrame(Program& program);  // phase labels by the circuit's stage
void DrawSourceFrequencyResponse(Program& program);              // circuits 1, 4
void DrawDrainFrequencyResponse(Program& program);               // 2, 5, 8
void DrawGateFrequencyResponse(Program& program);                // 3, 6, 9
void DrawEnhancementSourceFrequencyResponse(Program& program);   // 7

// The axis labels, and the phase scale of a circuit's stage.
std::span<const ScreenText> FrequencyResponseLabels();
std::span<const ScreenText> PhaseLabels(Stage stage);

}  // namespace kanalsim

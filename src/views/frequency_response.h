#pragma once
// The frequency-response panel (x 428 to 638, y 309 to 462): amplitude of
// u2 (0 to UB Vss over y 439 to 339) and phase of u2 against u1 (50 pixels
// per 90°) from 10 Hz to 100 kHz on four decades of 37.5 pixels, with the
// input held at the swing that gives maxU2pp at mid frequencies. The low
// end falls with the high-pass of Ck and the input resistance; the source
// circuits 1 and 4 also count Rs ║ Cs. A four-note cue ends every plot.

#include <optional>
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
    float gain;      // |u2/u1| of the design's formulas
    float phaseDeg;  // the phase of u2 against u1 in degrees
};

inline constexpr int kDecades = 4;
inline constexpr int kFrequenciesPerDecade = 181;  // f0, 1.05 f0, ... 10 f0

// The 4 × 181 points of a design for the swing maxU2pp on the grid step
// of its UB.
std::vector<FrequencyPoint> FrequencyResponsePoints(FrequencyVariant variant, const DesignRecord& record,
                                                    float maxU2pp, float gridStep);

// The panel's frequency response of a design.
FrequencyVariant FrequencyVariantOf(Design design);
// The input swing in grid units that gives maxU2pp at mid frequencies:
// the amplitude of a gain g lies at u2 = g × swing.
float FrequencyPanelSwing(FrequencyVariant variant, const DesignRecord& record, float maxU2pp);
// The swing the design's oscillogram beside the panel shows.
float FrequencyPanelMaxU2pp(FrequencyVariant variant, const DesignRecord& record);
// Where a frequency, an amplitude u2 in grid units and a phase go.
float FrequencyPanelX(float f);
float FrequencyPanelAmplitudeY(float u2, float gridStep);
float FrequencyPanelPhaseY(FrequencyVariant variant, float phaseDeg);
// Inside the panel, below its top line: a design without meaning may put
// a point anywhere, and none may land outside the panel.
bool InFrequencyPanel(float y);
// 523, 784, 523 and 659 Hz of 5 timer ticks each, after a plot.
void PlayFrequencyResponseCue(Program& program);

void DrawFrequencyResponseFrame(Program& program);  // phase labels by the circuit's stage
// The same for a design other than the learner's record.
void DrawFrequencyResponseFrame(Program& program, const DesignRecord& record, std::optional<Stage> stage);
// The learner's record as the variant computes it, then the cue.
void DrawFrequencyResponse(Program& program, FrequencyVariant variant);

// The axis labels, and the phase scale of a circuit's stage.
std::span<const ScreenText> FrequencyResponseLabels();
std::span<const ScreenText> PhaseLabels(Stage stage);

}  // namespace kanalsim

/*
 * Draws both empty panels, then looks up the circuit number in a table that pairs each circuit
 * with its two curve routines. The curves are drawn over the finished frames, and the oscillogram
 * routine passes its swing on to the frequency response through the Program.
 */
#include "views/signal_views.h"

#include "ui/program.h"
#include "views/frequency_response.h"
#include "views/oscillograms.h"

namespace kanalsim {

namespace {

// One row per circuit. Circuit 7 shows why the routines are listed separately: it shares its
// oscillogram with 1 and 4 but has its own frequency response and no description.
struct SignalViews {
    int circuit;
    void (*oscillogram)(Program&);
    void (*frequencyResponse)(Program&);
    bool description;
};

// Circuit 7 takes the source oscillogram with its gate level from UG0.
constexpr SignalViews kSignalViews[] = {
    {1, DrawSourceOscillogram, DrawSourceFrequencyResponse, true},
    {2, DrawDrainOscillogram, DrawDrainFrequencyResponse, false},
    {3, DrawGateOscillogram, DrawGateFrequencyResponse, false},
    {4, DrawSourceOscillogram, DrawSourceFrequencyResponse, true},
    {5, DrawDrainOscillogram, DrawDrainFrequencyResponse, false},
    {6, DrawGateOscillogram, DrawGateFrequencyResponse, false},
    {7, DrawSourceOscillogram, DrawEnhancementSourceFrequencyResponse, false},
    {8, DrawDrainOscillogram, DrawDrainFrequencyResponse, false},
    {9, DrawGateOscillogram, DrawGateFrequencyResponse, false},
};

}  // namespace

void ShowSignalViews(Program& p) {
    DrawOscillogramFrame(p);
    DrawFrequencyResponseFrame(p);
    for (const SignalViews& views : kSignalViews) {
        // The loop runs on after a match, so a second row with the same number would be drawn over
        // the first.
        if (views.circuit != p.circuitNumber) continue;
        views.oscillogram(p);
        views.frequencyResponse(p);
        if (views.description) DrawOscillogramDescription(p);
    }
}

void AddSignalViewTexts(std::vector<ScreenText>& out) {
    AddOscillogramTexts(out);
    AddFrequencyResponseTexts(out);
}

}  // namespace kanalsim

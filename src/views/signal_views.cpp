#include "views/signal_views.h"

#include <iterator>

#include "ui/program.h"
#include "views/frequency_response.h"
#include "views/oscillograms.h"

namespace kanalsim {

namespace {

struct SignalViews {
    void (*oscillogram)(Program&);
    void (*frequencyResponse)(Program&);
    bool description;
};

// By circuit, in the order of kCircuits. Circuit 7 takes the source
// oscillogram with its gate level from UG0.
constexpr SignalViews kSignalViews[] = {
    {DrawSourceOscillogram, DrawSourceFrequencyResponse, true},
    {DrawDrainOscillogram, DrawDrainFrequencyResponse, false},
    {DrawGateOscillogram, DrawGateFrequencyResponse, false},
    {DrawSourceOscillogram, DrawSourceFrequencyResponse, true},
    {DrawDrainOscillogram, DrawDrainFrequencyResponse, false},
    {DrawGateOscillogram, DrawGateFrequencyResponse, false},
    {DrawSourceOscillogram, DrawEnhancementSourceFrequencyResponse, false},
    {DrawDrainOscillogram, DrawDrainFrequencyResponse, false},
    {DrawGateOscillogram, DrawGateFrequencyResponse, false},
};
static_assert(std::size(kSignalViews) == kCircuitCount, "one row each");

}  // namespace

void ShowSignalViews(Program& p) {
    DrawOscillogramFrame(p);
    DrawFrequencyResponseFrame(p);
    const Circuit* circuit = FindCircuit(p.learner.circuitNumber);
    if (!circuit) return;
    const SignalViews& views = kSignalViews[RowOf(*circuit)];
    views.oscillogram(p);
    views.frequencyResponse(p);
    if (views.description) DrawOscillogramDescription(p);
}

}  // namespace kanalsim

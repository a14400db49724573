#include "views/signal_views.h"

#include <iterator>

#include "ui/program.h"
#include "views/frequency_response.h"
#include "views/oscillograms.h"

namespace kanalsim {

namespace {

struct SignalViews {
    void (*oscillogram)(Program&);
    bool description;
};

// By circuit, in the order of kCircuits. Circuit 7 takes the source
// oscillogram with its gate level from UG0. The frequency response follows
// the design (FrequencyVariantOf).
constexpr SignalViews kSignalViews[] = {
    {DrawSourceOscillogram, true},  {DrawDrainOscillogram, false}, {DrawGateOscillogram, false},
    {DrawSourceOscillogram, true},  {DrawDrainOscillogram, false}, {DrawGateOscillogram, false},
    {DrawSourceOscillogram, false}, {DrawDrainOscillogram, false}, {DrawGateOscillogram, false},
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
    DrawFrequencyResponse(p, FrequencyVariantOf(DesignOf(*circuit, p.learner.variant)));
    if (views.description) DrawOscillogramDescription(p);
}

}  // namespace kanalsim

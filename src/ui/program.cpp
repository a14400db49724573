#include "ui/program.h"

#include <cmath>

namespace kanalsim {

void Program::PlayNote(float hz, int ticks) {
    // Nearest whole hertz, ties to even: 1046.5 plays as 1046.
    platform.Tone(static_cast<int>(std::nearbyint(hz)), ticks);
}

NetlistOffer Program::OfferNetlist() const {
    if (!learner.finishedDesign) return {};
    Netlist netlist = MakeNetlist(*learner.finishedDesign);
    return {.designed = true, .text = std::move(netlist.text), .refusal = std::move(netlist.refusal)};
}

void Program::DisarmNotesKeys() {
    platform.DisarmTrap(TrapKey::F1);
    platform.DisarmTrap(TrapKey::F2);
}

}  // namespace kanalsim

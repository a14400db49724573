#include "design/circuit.h"

#include <iterator>
#include <stdexcept>

namespace kanalsim {

const Circuit* FindCircuit(int number) {
    for (const Circuit& circuit : kCircuits)
        if (circuit.number == number) return &circuit;
    return nullptr;
}

Design DesignOf(const Circuit& circuit, int variant) { return variant == 1 ? circuit.divider : circuit.basic; }

const Circuit& CircuitNumbered(int number) {
    const Circuit* circuit = FindCircuit(number);
    if (!circuit) throw std::out_of_range("no circuit " + std::to_string(number));
    return *circuit;
}

Design DesignOf(int circuitNumber, int variant) { return DesignOf(CircuitNumbered(circuitNumber), variant); }

Stage StageOf(Design design) {
    static constexpr Stage kStages[] = {
        Stage::Source, Stage::Drain, Stage::Drain, Stage::Gate,
        Stage::Gate,   Stage::Source, Stage::Drain, Stage::Gate,
    };
    static_assert(std::size(kStages) == kDesignCount, "one row each");
    return kStages[static_cast<int>(design)];
}

std::string TitleOf(const Circuit& circuit, bool pChannel) {
    static constexpr const char* kStages[] = {"Source-Schaltung", "Drain-Schaltung", "Gate-Schaltung"};
    static constexpr const char* kFets[] = {"Sperrschicht-FET", "MOS-Verarmungs-FET", "MOS-Anreicherungs-FET"};
    return std::string(kStages[static_cast<int>(circuit.stage)]) + " mit einem " + (pChannel ? "P-" : "N-") +
           "Kanal-" + kFets[static_cast<int>(circuit.fet)];
}

}  // namespace kanalsim

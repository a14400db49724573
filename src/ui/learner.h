#pragma once
// The learner's state: what was chosen and designed, which the circuit
// screens, the calculator and the signal views read and F10 restores.
// Everything else a screen needs is the drawing context (ui/program.h).

#include <optional>
#include <string>
#include <string_view>

#include "design/circuit.h"
#include "design/design_record.h"
#include "design/netlist.h"
#include "platform/simulator.h"

namespace kanalsim {

enum class Channel { N, P };

std::string_view PolarityOf(Channel channel);  // "n" or "p", as the symbols and signs take it
std::string_view PrefixOf(Channel channel);    // "N-" or "P-", as the titles show it

// What the new calculation (F10) reopens the last circuit for: the main
// menu resets the variant and the channel prompt may choose another
// channel without opening a circuit.
struct NewCalculation {
    Channel channel = Channel::N;
    int variant = 0;
};

struct Learner {
    int circuitNumber = 0;  // the circuit chosen in the overview, 1..9; 0 for none
    Channel channel = Channel::N;
    int variant = 0;        // 0 basic, 1 divider variant
    DesignRecord record;    // the one design of the run, kept across circuits
    bool designMeaningful = true;  // false when a result of the last design has no meaningful value
    // The last design confirmed with "j" and solved: what a netlist is
    // made of. An entry abandoned later leaves it as it was.
    std::optional<FinishedDesign> finishedDesign;
    NewCalculation newCalculation;
    // What the last simulation screen showed: the design it ran and what
    // the simulator gave back, or why the design has no netlist to run.
    struct ShownSimulation {
        FinishedDesign design;
        SimulationResult result;
        std::string refusal;
    };
    std::optional<ShownSimulation> simulation;

    // The chosen circuit and the design it is calculated as; both throw
    // std::out_of_range while no circuit is chosen.
    const Circuit& circuit() const { return CircuitNumbered(circuitNumber); }
    // The sign of the voltages and the current: '+' n-channel, '-' p-channel.
    char Sign() const { return channel == Channel::P ? '-' : '+'; }
    Design design() const { return DesignOf(circuit(), variant); }
};

}  // namespace kanalsim

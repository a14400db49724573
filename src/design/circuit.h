#pragma once
// What a circuit is: the nine circuits of the program, one row each, and
// the designs they are calculated as. Every layer above keeps its own rows
// (titles, drawings, entry forms, signal views) keyed by these, so a circuit
// is added here and by one row in each of those tables.

#include <cstddef>
#include <span>
#include <string>

namespace kanalsim {

enum class Fet { Junction, Depletion, Enhancement };
enum class Stage { Source, Drain, Gate };  // the electrode common to input and output

// A calculation: its given values, its worked solution, its netlist parts.
enum class Design {
    Source,             // circuits 1 and 4
    Drain,              // circuits 2 and 5, basic variant (bootstrapped gate)
    DrainDivider,       // circuits 2 and 5, divider variant
    Gate,               // circuits 3 and 6, basic variant
    GateDivider,        // circuits 3 and 6, divider variant
    SourceEnhancement,  // circuit 7
    DrainEnhancement,   // circuit 8: the divider form, UG0 = US0 + Ugs
    GateEnhancement,    // circuit 9: the gate divider, UG0 = URs + Ugs
};
inline constexpr std::size_t kDesignCount = 8;

struct Circuit {
    int number;  // as the overview numbers it, 1..9
    Fet fet;
    Stage stage;
    Design basic;
    Design divider;  // the same as basic where the circuit has one form

    bool HasVariants() const { return basic != divider; }
};

inline constexpr Circuit kCircuits[] = {
    {1, Fet::Junction, Stage::Source, Design::Source, Design::Source},
    {2, Fet::Junction, Stage::Drain, Design::Drain, Design::DrainDivider},
    {3, Fet::Junction, Stage::Gate, Design::Gate, Design::GateDivider},
    {4, Fet::Depletion, Stage::Source, Design::Source, Design::Source},
    {5, Fet::Depletion, Stage::Drain, Design::Drain, Design::DrainDivider},
    {6, Fet::Depletion, Stage::Gate, Design::Gate, Design::GateDivider},
    {7, Fet::Enhancement, Stage::Source, Design::SourceEnhancement, Design::SourceEnhancement},
    {8, Fet::Enhancement, Stage::Drain, Design::DrainEnhancement, Design::DrainEnhancement},
    {9, Fet::Enhancement, Stage::Gate, Design::GateEnhancement, Design::GateEnhancement},
};
inline constexpr std::size_t kCircuitCount = std::size(kCircuits);

// The circuit of an overview number; nullptr for a number no circuit has.
const Circuit* FindCircuit(int number);
// The same for a number that must have one; throws std::out_of_range.
const Circuit& CircuitNumbered(int number);
// The row of a circuit in kCircuits, for the tables of the layers above.
inline std::size_t RowOf(const Circuit& circuit) { return static_cast<std::size_t>(&circuit - kCircuits); }

// The design a circuit is calculated as in a variant (0 basic, 1 divider):
// circuits without variants have the one design in both.
Design DesignOf(const Circuit& circuit, int variant);
// The same by overview number; throws std::out_of_range for one no circuit has.
Design DesignOf(int circuitNumber, int variant);

// The stage a design belongs to.
Stage StageOf(Design design);

// "Drain-Schaltung mit einem P-Kanal-MOS-Verarmungs-FET".
std::string TitleOf(const Circuit& circuit, bool pChannel);

}  // namespace kanalsim

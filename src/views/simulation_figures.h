#pragma once
// A design beside what the circuit simulator made of its netlist: the
// quantities of the worked solution against the simulated ones, both
// frequency responses, and the few sentences that say where and why they
// differ. Figures only, no drawing, so they can be checked alone and
// written out by a headless run.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "design/circuit.h"
#include "design/netlist.h"
#include "platform/simulator.h"

namespace kanalsim {

enum class Quantity { UD0, US0, UG0, ID, Gain, Phase, LowerCutOff };

struct ComparedQuantity {
    Quantity quantity;
    std::string_view name;  // as the table names it: "UD0", "vu (10 kHz)", ...
    std::string_view unit;  // "V", "mA", "", "°", "Hz"
    double design;          // the worked solution's value; NaN when it gives none
    double simulated;       // NaN when the simulation gives none
    bool approximate;       // the design states only "≈ 1"
    // (simulated − design) / |design| in per cent; for the phase the
    // difference in degrees. NaN where the design is 0 or either is missing.
    double difference;
    bool differenceInDegrees;
};

struct ResponseSample {
    double hz;
    double gain;      // |u2/u1|
    double phaseDeg;  // phase of u2 against u1
};

struct SimulationFigures {
    std::vector<ComparedQuantity> quantities;  // in the table's order
    std::vector<ResponseSample> designCurve;     // the program's own curve
    std::vector<ResponseSample> simulatedCurve;  // the simulator's sweep
    std::vector<std::string> explanation;        // German sentences, two or three

    // The row of a quantity; every quantity has one.
    const ComparedQuantity& Of(Quantity quantity) const;
};

inline constexpr double kMidBandHz = 10000;

// The potentials a design gives drain, source and gate, as magnitudes: the
// source circuits hold the source at URs = Ugs, circuit 7 grounds it, the
// drain circuits tie the drain to UB.
struct DesignedPotentials {
    double UD0, US0, UG0;
};
DesignedPotentials PotentialsOf(Design design, const DesignRecord& record);

// The figures of a design the simulator ran (`result.done()`).
SimulationFigures CompareWithSimulation(const FinishedDesign& design, const SimulationResult& result);

// The frequency below mid band where a magnitude curve has fallen to 1/√2
// of its value at 10 kHz, interpolated in log f; NaN when it lies below
// the first point.
double LowerCutOff(const std::vector<ResponseSample>& curve);

// `value` with `decimals` decimals, "+" before a positive one when
// `sign`; one that rounds to zero shows no sign ("0.00", not "-0.00").
std::string FixedPoint(double value, int decimals, bool sign = false);

}  // namespace kanalsim

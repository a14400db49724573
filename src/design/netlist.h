#pragma once
// A SPICE netlist of a finished design, so a learner can take it into a
// circuit simulator and a teacher can check that the numbers describe a
// circuit that works. Pure text, no drawing and no files.

#include <string>

#include "design/design_record.h"

namespace kanalsim {

// What a netlist is made from: the circuit as the learner chose it and the
// record as its calculation left it.
struct FinishedDesign {
    int circuitNumber = 0;  // 1..9
    int variant = 0;        // 0 basic, 1 divider variant
    bool pChannel = false;
    bool meaningful = true;  // false when the calculator found no meaningful solution
    DesignRecord record;
};

struct Netlist {
    std::string text;     // the netlist; empty when refused
    std::string refusal;  // German, for the learner: why there is none; empty when made
    bool made() const { return refusal.empty(); }
};

// Refuses a design without a meaningful solution and one whose parts are not
// all finite and positive (nan, inf or a negative resistor make no circuit).
Netlist MakeNetlist(const FinishedDesign& design);

}  // namespace kanalsim

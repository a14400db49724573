#pragma once
// Designs set up as the learner types them, without a screen: the record
// the entry stages leave, field by field, and the result operation of the
// design on it.

#include <string>
#include <vector>

#include "design/circuit.h"
#include "design/solve.h"
#include "calculator/solution_template.h"

namespace kanalsim {

// The values of one design in the order of its fields, by default those of
// the junction-FET examples. An operating point of 0 takes the suggestion,
// as Enter alone does in that field.
struct Typed {
    float UB = 20, Ugs = 3, ID = 2, URs = 0;
    float op = 0;  // UD0, US0 or UDS
    float S = 3.5f, rDS = 20, fgu = 20;
    float resistor = 100;  // reing, or Rg for the gate circuits
    const char* polarity = "n";
};

bool IsGate(Design design);

// What the entry stages leave in the record, field by field as the screens
// take them.
DesignRecord Enter(Design design, const Typed& typed, DesignRecord record = {});

// A value as a learner types it: "20", "3.5", "-3".
std::string Number(float value);

// The keys that type the design into its circuit screen, field by field,
// Enter alone in the operating point when it is 0.
std::string KeysOf(Design design, const Typed& typed);

// What the design's result writes into its worked solution, and the
// template it writes into, as the calculator's table has them.
std::vector<FilledText> FillOf(Design design, const Solution& solution);
SolutionTemplate TemplateOf(Design design);

}  // namespace kanalsim

#pragma once
// Designs as the tests type them: the worked examples of all nine circuits
// (both variants, N and P), designs whose rDS no channel-length term can
// give, and seeded random sound designs per family, each finished as the
// program finishes a design confirmed with "j".

#include <ostream>
#include <string>
#include <vector>

#include "design/netlist.h"
#include "support/typed_design.h"

namespace kanalsim {

enum class Type { Junction, Depletion, Enhancement };

struct Case {
    std::string name;
    Design design;
    Type type;  // circuits 7 to 9 are always of the enhancement type
    bool p;
    Typed typed;
    bool worked = false;  // a worked example
};

void PrintTo(const Case& c, std::ostream* out);

int CircuitNumber(Design d, Type type);
int Variant(Design d);
// Solved as the calculator solves it after "j".
FinishedDesign Finish(const Case& c);

std::vector<Case> WorkedExamples();
// rDS·ID below UDS: 6 V against 7 V, 8 V against 10 V.
std::vector<Case> SmallRdsDesigns();
// Values a learner would type, in the advised ranges, kept only when the
// design is sound; the same every run.
std::vector<Case> RandomDesigns();

}  // namespace kanalsim

#include "support/views_fixture.h"

#include <stdexcept>

#include "ui/program.h"

namespace kanalsim {

namespace {

const CircuitExample kExamples[] = {
    {"Circuit1", 1, 0, Design::Source, Typed{}},
    {"Circuit2", 2, 0, Design::Drain, Typed{.resistor = 1000}},
    {"Circuit2Divider", 2, 1, Design::DrainDivider, Typed{.resistor = 1000}},
    {"Circuit3", 3, 0, Design::Gate, Typed{.op = 10, .resistor = 1000}},
    {"Circuit3Divider", 3, 1, Design::GateDivider, Typed{.Ugs = 2, .URs = 6, .resistor = 1000}},
    {"Circuit4", 4, 0, Design::Source, Typed{}},
    {"Circuit5", 5, 0, Design::Drain, Typed{.resistor = 1000}},
    {"Circuit5Divider", 5, 1, Design::DrainDivider, Typed{.resistor = 1000}},
    {"Circuit6", 6, 0, Design::Gate, Typed{.op = 10, .resistor = 1000}},
    {"Circuit6Divider", 6, 1, Design::GateDivider, Typed{.Ugs = 2, .URs = 6, .resistor = 1000}},
    {"Circuit7", 7, 0, Design::SourceEnhancement, Typed{.Ugs = 2, .S = 25, .resistor = 500}},
    {"Circuit8", 8, 0, Design::DrainEnhancement, Typed{.op = 10, .S = 25, .resistor = 1000}},
    {"Circuit9", 9, 0, Design::GateEnhancement, Typed{.Ugs = 2, .URs = 2, .S = 25, .resistor = 1000}},
};

}  // namespace

std::span<const CircuitExample> CircuitExamples() { return kExamples; }

// Both numbers must match, so ExampleOf(1, 1) throws: only circuits 2, 3, 5 and 6 have a variant
// 1.
const CircuitExample& ExampleOf(int circuit, int variant) {
    for (const CircuitExample& example : kExamples)
        if (example.circuit == circuit && example.variant == variant) return example;
    throw std::invalid_argument("no example of circuit " + std::to_string(circuit));
}

DesignRecord Designed(Design design, const Typed& typed) { return SolveDesign(design, Enter(design, typed)).record; }

void PutDesign(Program& p, int circuit, const DesignRecord& record, const char* polarity) {
    p.learner.circuitNumber = circuit;
    p.learner.channel = std::string_view(polarity) == "p" ? Channel::P : Channel::N;
    p.learner.record = record;
}

void PutExample(Program& p, const CircuitExample& example, const char* polarity) {
    Typed typed = example.typed;
    typed.polarity = polarity;
    p.learner.variant = example.variant;
    PutDesign(p, example.circuit, Designed(example.design, typed), polarity);
}

void DrawCircuitFrameLike(Program& p) {
    Screen& s = p.screen;
    s.Clear();
    s.SetInk(p.colours.fgWhite);
    s.SetBackground(p.colours.bgLightGrey);
    s.Box(0, 0, 639, 479);
    s.Line(0, 16, 639, 16);
    s.Line(0, 463, 639, 463);
    s.Line(427, 16, 427, 463);
    s.Line(427, 156, 639, 156);
    s.Fill(2, 2, p.colours.bgLightGrey, p.colours.fgWhite);
    s.Fill(2, 465, p.colours.bgLightGrey, p.colours.fgWhite);
}

ViewsRun::ViewsRun(const DesignRecord& record, int circuit, std::string_view script) : ShellRun(script) {
    DrawCircuitFrameLike(program);
    PutDesign(program, circuit, record);
}

}  // namespace kanalsim

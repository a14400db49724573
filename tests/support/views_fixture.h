#pragma once
// Designs for the signal views: the worked examples of every circuit,
// solved as the calculator solves them, put on a headless program over a
// frame like the one the circuit screen leaves for its result.

#include <string>

#include "support/typed_design.h"
#include "support/shell_fixture.h"

namespace kanalsim {

struct CircuitExample {
    const char* name;
    int circuit;
    int variant;
    Design design;
    Typed typed;
};

// The worked examples, circuits 1 to 9 and the divider variants of 2, 3,
// 5 and 6, N-channel.
std::span<const CircuitExample> CircuitExamples();
const CircuitExample& ExampleOf(int circuit, int variant = 0);

// The record the result operation leaves for this design.
DesignRecord Designed(Design design, const Typed& typed);

// The circuit, its channel and its design on the program.
void PutDesign(Program& program, int circuit, const DesignRecord& record, const char* polarity = "n");
void PutExample(Program& program, const CircuitExample& example, const char* polarity = "n");

// A cleared screen with the circuit screen's frame and panel borders.
void DrawCircuitFrameLike(Program& program);

// A headless program with a design over that frame.
struct ViewsRun : ShellRun {
    explicit ViewsRun(const DesignRecord& record, int circuit = 1, std::string_view script = {});
    int Ink() const { return program.colours.fgWhite; }
    const ColourScheme& c() const { return program.colours; }
};

}  // namespace kanalsim

#pragma once
// Cross-sections of the three FET types, coloured by doping, with their
// terminals and example voltages. Each draws at the drawing origin
// (screen.originX/Y): its turtle strings start from the pen, which the
// caller has moved to the origin; its other primitives add the origin.
// The N- and P-channel versions differ only in the arguments.

#include <string_view>
#include <vector>

#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

// What one version of a structure shows; a field a structure has no use
// for stays empty.
struct StructureArgs {
    std::string_view drainVoltage = {};  // the drain sign followed by "24V"
    std::string_view gateVoltage = {};   // the gate sign followed by "4V"
    // Junction FET: the two gate regions.
    ColourRole gateFill = nullptr;
    std::string_view gateLetter = {};
    // Junction FET and depletion type: the channel; enhancement type: the
    // carrier dots drawn into the channel zone.
    ColourRole channelFill = nullptr;
    std::string_view channelLetter = {};
    // MOS types.
    ColourRole substrateFill = nullptr;
    std::string_view substrateLetter = {};
    std::string_view substrateLabel = {};  // the substrate letter followed by "-Substrat"
    ColourRole wellFill = nullptr;
    std::string_view wellLabel = {};
    // Enhancement type: the minority carriers drawn into the channel zone.
    std::string_view minorityLetter = {};
    ColourRole minorityInk = nullptr;
};

void DrawJfetStructure(Program& program, const StructureArgs& args);
void DrawDepletionStructure(Program& program, const StructureArgs& args);
void DrawEnhancementStructure(Program& program, const StructureArgs& args);

}  // namespace kanalsim

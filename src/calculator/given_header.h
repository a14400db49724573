#pragma once
// The two "geg.:" lines above a worked solution: one pair per family, with
// blanks where the field entry writes the values typed.

#include <span>
#include <vector>

#include "design/circuit.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

enum class HeaderFamily { Source, Drain, Gate, GateDivider };

// The source designs: Source; the drain designs: Drain; the basic gate
// circuit: Gate; the gate dividers (circuit 9 too): GateDivider.
HeaderFamily HeaderFamilyOf(Design design);

inline constexpr int kHeaderLine1Y = 194;
inline constexpr int kHeaderLine2Y = 206;

// The two lines of a family, y 194 and y 206.
std::span<const ScreenText> GivenHeaderTexts(HeaderFamily family);

// Switches off the arrow-key traps, draws the entry frame and the two
// lines of the family.
void DrawGivenHeader(Program& program, HeaderFamily family);

}  // namespace kanalsim

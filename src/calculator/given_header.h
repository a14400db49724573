#pragma once
// The two "geg.:" lines above a worked solution: one pair per family, with
// blanks where the field entry writes the values typed.

#include <span>
#include <vector>

#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

enum class HeaderFamily { Source, Drain, Gate, GateDivider };

// Circuits 1, 4, 7: Source; 2, 5, 8: Drain; 3, 6 by variant and 9
// (divider): Gate or GateDivider.
HeaderFamily HeaderFamilyOf(int circuit, int variant);

inline constexpr int kHeaderLine1Y = 194;
inline constexpr int kHeaderLine2Y = 206;

// The two lines of a family, y 194 and y 206.
std::span<const ScreenText> GivenHeaderTexts(HeaderFamily family);

// Each switches off the arrow-key traps, draws the entry frame and the two
// lines of its family.
void DrawGivenHeader(Program& program, HeaderFamily family);
void DrawGivenHeaderDrain(Program& program);
void DrawGivenHeaderGate(Program& program);
void DrawGivenHeaderGateURs(Program& program);

void AddGivenHeaderTexts(std::vector<ScreenText>& out);

}  // namespace kanalsim

#pragma once
// What every worked solution is made of: static template texts with
// fraction bars, drawn before the entry, and the values filled into their
// blanks by the result operation; and the end of a result: the record
// taken over, and one message in the key line when some result has no
// meaningful value (its place shows the picture's dashes).

#include <span>
#include <string>
#include <vector>

#include "design/solve.h"
#include "ui/frame.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

// A text made from values, drawn in fgYellow, font 32, mode 1; the box,
// when not empty, is cleared first (it wipes a "...." placeholder).
struct FilledText {
    int y = 0, x = 0;
    std::string text;
    Rect erase{};

    // The row as drawn; it refers to this text.
    ScreenText Row() const { return {y, x, FontId::Label, 1, text, &ColourScheme::fgYellow}; }
};

// A fraction bar: a horizontal line in fgWhite at y from x1 to x2.
struct Bar {
    int y, x1, x2;
};

void DrawBars(Program& program, std::span<const Bar> bars);
void DrawFilledTexts(Program& program, std::span<const FilledText> texts);

// The result's first step: the prompt cleared from the bottom bar.
void ClearResultKeyLine(Program& program);

// Keeps the solution's record as the program's and, when a result has no
// meaningful value, says so in the key line (and notes it in
// program.learner.designMeaningful).
void TakeSolution(Program& program, const Solution& solution);

// "Diese Werte ergeben keine sinnvolle Lösung !"
const ScreenText& NoSolutionMessage();

}  // namespace kanalsim

#pragma once
// Line input of a number at a text cell, as the calculator asks for its
// given values.

#include <string>

namespace kanalsim {

class Platform;
class CharGrid;

struct LineInputOptions {
    bool prompt = true;  // show "?" in the input cell, typing starts after it
    int max_chars = 0;   // 0: as many as fit before the end of the row
};

struct LineInputResult {
    float value = 0;   // 0 for an empty entry
    std::string text;  // as taken, with "," turned into "."
};

// Reads keys until Enter. Takes digits, one decimal point ("." or ","),
// and a sign as the first character; Backspace removes the last one; every
// other key is ignored. The text never runs past column 80. When Enter
// ends the entry, the prompt and the typed characters are blanked, so the
// caller can print the value again without leftovers.
//
// Without the prompt, typing starts in (row, column) itself and replaces
// the caller's suggested value cell by cell; cells of it that were not
// typed over stay. Typed characters are echoed as pressed in the grid
// colour ("," shows as ","). A value beyond the float range is clamped to
// the largest float.
LineInputResult ReadNumber(Platform& platform, CharGrid& grid, int row, int column,
                           const LineInputOptions& options = {});

}  // namespace kanalsim

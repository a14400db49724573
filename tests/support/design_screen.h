#pragma once
// Designs typed into their circuit screens: the record the program keeps
// against the one the typed values make, the worked solution on the
// screen, and the message of a design without a meaningful result.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/circuit_run.h"
#include "support/typed_design.h"

namespace kanalsim {

// A design on the screen of a circuit in a variant.
struct ScreenDesign {
    const char* name;
    Design design;
    int circuit, variant;
    Typed typed;
};

void PrintTo(const ScreenDesign& d, std::ostream* out);

// A text at (y, x).
struct Place {
    int y, x;
    const char* text;
};

// The run that types the design into its screen, then the keys after.
CircuitRun TypedOnScreen(const ScreenDesign& d, std::string_view after = "j");

// Every field and kept text of the program's record is the one the typed
// values make (NaN where the result is undefined).
::testing::AssertionResult RecordIsTheTypedOne(const DesignRecord& shown, const DesignRecord& typed);

// Every filled-in text of the solution in yellow at its place.
::testing::AssertionResult ShowsSolution(const CircuitRun& run, const std::vector<FilledText>& fill);

// The key line holds the message that no meaningful solution came out,
// or nothing of its colour.
::testing::AssertionResult ShowsNoSolutionMessage(const CircuitRun& run, bool shown);

// The text filled in at (y, x), or a note that there is none.
std::string TextAt(const std::vector<FilledText>& fill, int y, int x);

// A text of the schematic notes, font 32, in a colour of the scheme.
ScreenText Note(int y, int x, std::string_view text, ColourRole ink = &ColourScheme::fgBlue);
// A text in the character grid at (row, column), in the entry's yellow.
ScreenText GridText(int row, int column, std::string_view text);

// The design's worked solution holds these texts at their places; all of
// its texts when `complete`.
void ExpectFilled(Design design, const Typed& typed, const std::vector<Place>& expected, bool complete);

// Typed in and confirmed: the solution on the screen, the record the typed
// values make, no message.
void ExpectSolvedOnScreen(const ScreenDesign& d);

// Enter alone in UB leaves for the main menu; in Ugs the same circuit is
// drawn anew and asks from UB again.
void ExpectEnterAloneEndsTheEntry(const ScreenDesign& d);

// A design whose results are partly undefined (or only meaningless):
// which, and what shows in a few places.
struct BadDesign {
    ScreenDesign design;
    std::vector<std::string_view> undefined;
    std::vector<Place> shown;
    std::vector<std::string_view> implausible = {};  // defined, but plainly wrong
};

// The undefined and the implausible results as listed, the places as
// listed, no "nan" or "inf" anywhere, the solution on the screen, the
// record, and the message exactly when a result is undefined or
// implausible.
void ExpectMeaninglessShown(const BadDesign& bad);

// The kanalsim binary, headless, from the main menu through the overview
// into the design's screen and on to its solution: its --record and
// --screenshot are the record and the picture of the same design typed in
// here.
::testing::AssertionResult ProgramShowsTheSame(const ScreenDesign& d);

}  // namespace kanalsim

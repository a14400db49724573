#pragma once
// The turtle drawing language: a pen that moves over the screen in steps
// up, down, left and right, drawing or not, optionally turned by an angle.
//
// Commands (upper case; n, x, y unsigned decimal integers; blanks between
// commands are ignored):
//   Un Dn Ln Rn   move n pixels up, down, left, right
//   B prefix      the next move only moves the pen
//   N prefix      the next move draws, then the pen returns
//   BMx,y         move the pen to the absolute point (x, y) without drawing
//   TAn           turn angle n degrees, -360..360 (+-360 count as 0)
//   C=name;       pen colour from a named colour variable (its low 4 bits)
// Anything else is a programming error and throws TurtleError.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "draw/screen.h"

namespace kanalsim {

class TurtleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Looks up a colour variable by name ("fgWhite").
using ColourLookup = std::function<std::optional<int>(std::string_view name)>;

class Turtle {
public:
    Turtle(Screen& screen, ColourLookup colours) : screen_(screen), colours_(std::move(colours)) {}

    // Interprets the commands from left to right, drawing from the current
    // point of the screen (the pen position) and leaving it at the pen.
    void Draw(std::string_view commands);

    int Angle() const { return angle_; }
    int PenColour() const { return pen_colour_; }

    // What a move does with the line it covers: no prefix, B, N.
    enum class PenMode { Draw, Lift, DrawAndReturn };

private:
    // One move by the unturned step (dx, dy); false, and nothing done, when
    // the end point would leave the coordinate range.
    bool Move(int dx, int dy, PenMode mode);
    // False when there is no colour variable of that name.
    bool SetColour(std::string_view name);

    Screen& screen_;
    ColourLookup colours_;
    int angle_ = 0;
    int turn_ = 0;  // angle_ as 0..359, for the moves
    int pen_colour_ = 15;
};

}  // namespace kanalsim

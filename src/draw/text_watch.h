#pragma once
// A watch on the texts a run draws: the text kit and the character grid
// report each text to it, where it lands and in which font, so that the
// checks of glyphs and placements see what the screens really draw.

#include <functional>
#include <string_view>

namespace kanalsim {

struct DrawnText {
    int y = 0, x = 0;  // top left, in screen pixels
    int font = 0;      // the TextOut id; the grid's 8 x 16 set is 8
    int mode = 0;
    std::string_view cp437;
};

using TextWatch = std::function<void(const DrawnText&)>;

}  // namespace kanalsim

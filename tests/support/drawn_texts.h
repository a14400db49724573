#pragma once
// What a run really draws: a watch on the text kit and the character grid
// records each text once with its place and font, so that the glyph and
// placement checks read the screens' texts from the screens themselves.

#include <deque>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "draw/text_watch.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;
class TextMeasure;

class TextRecorder {
public:
    // Records every text the program draws from now on; the recorder
    // must outlive the watch (or the program).
    void Attach(Program& program);
    void Record(const DrawnText& text);
    // Each distinct text once (place, font, mode and characters), UTF-8.
    const std::vector<ScreenText>& Texts() const { return texts_; }

private:
    std::set<std::tuple<int, int, int, int, std::string>> seen_;
    std::deque<std::string> storage_;
    std::vector<ScreenText> texts_;
};

// Every text of the full tour (all circuits, variants and channels through
// both signal views, the type pages, the colour menu, the notes, a design
// without a solution and the exit question), recorded once per test run.
const std::vector<ScreenText>& TourTexts();

// The program's fonts as the checks measure them.
const TextMeasure& ProgramFonts();

// Why a drawn text is wrong, "" when it is not: a character without a real
// glyph in its font (blanks excepted), or ink beyond the screen's edges.
std::string GlyphProblem(int font, std::string_view cp437);
std::string PlacementProblem(const ScreenText& text);

}  // namespace kanalsim

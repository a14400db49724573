#include "views/result_stage.h"

#include <algorithm>

#include "draw/char_grid.h"
#include "draw/line_input.h"
#include "platform/wait_for_key.h"
#include "ui/frame.h"
#include "ui/program.h"
#include "views/result_menu.h"
#include "views/signal_views.h"

namespace kanalsim {

namespace {

// The last field leaves the text cursor at the end of its row, where
// column 80 holds the frame line at x 639: the last line input moves left
// so that its "?" and a number of this many characters stay inside.
constexpr int kLastLineChars = 8;
constexpr int kLastLineColumn = kGridColumns - 1 - kLastLineChars;

}  // namespace

ScreenId RunResultStage(Program& p, std::span<const HintRoutine> hintPanel) {
    DrawVersionMark(p, &ColourScheme::fgBlue);

    const Key enter = key::Char(key::kEnter);
    const Key choice = ShowResultMenu(p);
    if (choice == enter) return ScreenId::MainMenu;
    if (choice == "o") ShowSignalViews(p);
    if (ShowAfterViewsMenu(p) == enter)
        for (HintRoutine draw : hintPanel) draw(p);

    // A key waiting, not taken; then a line input at the text cursor.
    WaitUntilKeyWaiting(p.platform);
    const int column = std::min(p.grid.Column(), kLastLineColumn);
    ReadNumber(p.platform, p.grid, p.grid.Row(), column, {.max_chars = kLastLineChars});
    return ScreenId::MainMenu;
}

}  // namespace kanalsim

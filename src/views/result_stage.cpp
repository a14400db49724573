#include "views/result_stage.h"

#include "draw/line_input.h"
#include "platform/wait_for_key.h"
#include "ui/frame.h"
#include "ui/program.h"
#include "views/result_menu.h"
#include "views/signal_views.h"

namespace kanalsim {

ScreenId RunResultStage(Program& p, std::span<const HintRoutine> hintPanel) {
    DrawVersionMark(p, &ColourScheme::fgBlue);

    const Key enter = key::Char(key::kEnter);
    const Key choice = ShowResultMenu(p);
    if (choice == enter) return ScreenId::MainMenu;
    if (choice == "o") ShowSignalViews(p);
    if (ShowAfterViewsMenu(p) == enter)
        for (HintRoutine draw : hintPanel) draw(p);

    // A key waiting, not taken; then a line input at the text cursor.
    while (!p.platform.KeyWaiting()) p.platform.Wait(kKeyPollPause);
    ReadNumber(p.platform, p.grid, p.grid.Row(), p.grid.Column());
    return ScreenId::MainMenu;
}

}  // namespace kanalsim

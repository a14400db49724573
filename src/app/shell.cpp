#include "app/shell.h"

#include "app/colour_menu.h"
#include "app/main_menu.h"
#include "app/program.h"

namespace kanalsim {

std::string VersionMark() { return std::string("V ").append(KANALSIM_VERSION).substr(0, 11); }

bool StartUp(Program& p) {
    p.notes = NoteTable{};
    p.versionMark = VersionMark();
    p.pi = 3.1415927f;
    if (!p.text.GraphicsStart(p.platform, p.grid)) return false;
    p.fonts.InstallInto(p.text, p.grid);
    p.schemeKey.clear();
    ApplySchemeKey(p, "c");
    return true;  // the display is always 640 x 480 with 16 colours
}

ScreenId RunScreen(ScreenId id, Program& p) {
    switch (id) {
        case ScreenId::MainMenu: return ShowMainMenu(p);
        case ScreenId::ColourMenu: return ShowColourMenu(p);
        case ScreenId::AskChannel: return AskChannel(p);
        case ScreenId::ConfirmExit: return ConfirmExit(p);
        // Not built yet: until their screens exist, these keys redraw the
        // main menu.
        case ScreenId::FetTypeOverview:
        case ScreenId::CircuitOverview: return ScreenId::MainMenu;
        case ScreenId::Exit: break;
    }
    return ScreenId::Exit;
}

void RunProgram(Program& p) {
    if (!StartUp(p)) return;
    for (ScreenId id = ScreenId::MainMenu; id != ScreenId::Exit;) id = RunScreen(id, p);
}

}  // namespace kanalsim

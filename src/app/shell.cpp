#include "app/shell.h"

#include "app/main_menu.h"
#include "app/screens.h"
#include "ui/program.h"
#include "views/simulation_screen.h"

namespace kanalsim {

// The prefix takes two of the 11 characters, so a version longer than nine is cut.
std::string VersionMark() { return std::string("V ").append(KANALSIM_VERSION).substr(0, 11); }

bool StartUp(Program& p) {
    p.notes = NoteTable{};
    p.versionMark = VersionMark();
    if (!p.text.GraphicsStart(p.platform, p.grid)) return false;
    p.fonts.InstallInto(p.text, p.grid);
    p.schemeKey.clear();
    ApplySchemeKey(p, "c");
    InstallSimulationKey(p);
    return true;  // the display is always 640 x 480 with 16 colours
}

ScreenId RunScreen(ScreenId id, Program& p) {
    // Exit must pass before the lookup, where an id without an entry turns into the main menu.
    if (id == ScreenId::Exit) return id;
    const ScreenEntry* screen = FindScreen(id);
    return screen ? screen->run(p) : ScreenId::MainMenu;
}

void RunScreens(Program& p, ScreenId first) {
    for (ScreenId id = first; id != ScreenId::Exit;) {
        // Caught inside the loop, a transfer abandons only the current screen.
        try {
            id = RunScreen(id, p);
        } catch (const ScreenTransfer& transfer) {
            id = transfer.next();
        }
    }
}

void RunProgram(Program& p) {
    if (StartUp(p)) RunScreens(p, ScreenId::MainMenu);
}

}  // namespace kanalsim

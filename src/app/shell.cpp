#include "app/shell.h"

#include "app/demo_screen.h"
#include "app/program.h"

namespace kanalsim {

bool StartUp(Program& p) {
    if (!p.text.GraphicsStart(p.platform, p.grid)) return false;
    p.fonts.InstallInto(p.text, p.grid);
    return true;
}

ScreenId RunScreen(ScreenId id, Program& p) {
    switch (id) {
        case ScreenId::Demo: return ShowDemo(p);
        case ScreenId::Exit: break;
    }
    return ScreenId::Exit;
}

void RunProgram(Program& p) {
    if (!StartUp(p)) return;
    for (ScreenId id = ScreenId::Demo; id != ScreenId::Exit;) id = RunScreen(id, p);
}

}  // namespace kanalsim

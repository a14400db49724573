/*
 * Runs the program's screens on typed keys instead of a user.
 */
#include "support/shell_fixture.h"

namespace kanalsim {

const FontSet& TestFonts() {
    static const FontSet fonts = FontSet::LoadEmbedded();
    return fonts;
}

ShellRun::ShellRun(std::string_view script) {
    backend.Type(script);
    StartUp(program);
}

ScreenId ShellRun::RunUntil(ScreenId first, ScreenId until) {
    ScreenId id = first;
    // `first` runs at least once, even when it equals `until`.
    do {
        id = RunScreen(id, program);
    } while (id != until && id != ScreenId::Exit);
    return id;
}

void ShellRun::RunToEnd() {
    // Running out of script is a normal end here.
    try {
        RunScreens(program, ScreenId::MainMenu);
    } catch (const InputEnded&) {
    }
}

}  // namespace kanalsim

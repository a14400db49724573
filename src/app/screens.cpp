#include "app/screens.h"

#include "app/colour_menu.h"
#include "app/main_menu.h"
#include "calculator/screens.h"
#include "catalogue/screens.h"
#include "encyclopedia/screens.h"
#include "views/screens.h"

namespace kanalsim {

namespace {
constexpr ScreenEntry kShellScreens[] = {
    {ScreenId::MainMenu, "MainMenu", ShowMainMenu},
    {ScreenId::ColourMenu, "ColourMenu", ShowColourMenu},
    {ScreenId::AskChannel, "AskChannel", AskChannel},
    {ScreenId::ConfirmExit, "ConfirmExit", ConfirmExit},
};
}  // namespace

std::span<const ScreenEntry> ShellScreens() { return kShellScreens; }

std::span<const ScreenEntry> AllScreens() {
    // Built on the first call and unchanged afterwards, so pointers into it from FindScreen stay
    // valid.
    static const std::vector<ScreenEntry> all = [] {
        std::vector<ScreenEntry> screens;
        for (std::span<const ScreenEntry> family : {ShellScreens(), EncyclopediaScreens(), CatalogueScreens(),
                                                    CalculatorScreens(), ViewsScreens()})
            screens.insert(screens.end(), family.begin(), family.end());
        return screens;
    }();
    return all;
}

// A linear search: if two families registered the same id, the earlier family's entry would win.
// Null means no family has it.
const ScreenEntry* FindScreen(ScreenId id) {
    for (const ScreenEntry& screen : AllScreens())
        if (screen.id == id) return &screen;
    return nullptr;
}

}  // namespace kanalsim

/*
 * Joins the screen tables of the shell and the other families into one list, which serves both the
 * lookup by id and the collection of texts.
 */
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
    {ScreenId::MainMenu, "MainMenu", ShowMainMenu, AddMainMenuTexts},
    {ScreenId::ColourMenu, "ColourMenu", ShowColourMenu, AddColourMenuTexts},
    {ScreenId::AskChannel, "AskChannel", AskChannel, nullptr},       // texts with the main menu
    {ScreenId::ConfirmExit, "ConfirmExit", ConfirmExit, nullptr},    // texts with the main menu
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

std::vector<ScreenText> AllScreenTexts() {
    std::vector<ScreenText> texts;
    // Entries with a null text function are skipped; the main menu's function already covers the
    // prompts' texts.
    for (const ScreenEntry& screen : AllScreens())
        if (screen.texts) screen.texts(texts);
    return texts;
}

}  // namespace kanalsim

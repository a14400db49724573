/*
 * Lists the four encyclopedia screens in one constant table, pairing each id and name with the
 * function that shows the screen and the one that adds its texts. The returned span refers to
 * static storage and stays valid.
 */
#include "encyclopedia/screens.h"

#include "encyclopedia/depletion_page.h"
#include "encyclopedia/enhancement_page.h"
#include "encyclopedia/jfet_page.h"
#include "encyclopedia/type_overview.h"

namespace kanalsim {

namespace {
constexpr ScreenEntry kScreens[] = {
    {ScreenId::FetTypeOverview, "FetTypeOverview", ShowTypeOverview, AddTypeOverviewTexts},
    {ScreenId::JfetPage, "JfetPage", ShowJfetPage, AddJfetPageTexts},
    {ScreenId::DepletionPage, "DepletionPage", ShowDepletionPage, AddDepletionPageTexts},
    {ScreenId::EnhancementPage, "EnhancementPage", ShowEnhancementPage, AddEnhancementPageTexts},
};
}  // namespace

std::span<const ScreenEntry> EncyclopediaScreens() { return kScreens; }

}  // namespace kanalsim

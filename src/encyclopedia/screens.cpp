#include "encyclopedia/screens.h"

#include "encyclopedia/depletion_page.h"
#include "encyclopedia/enhancement_page.h"
#include "encyclopedia/jfet_page.h"
#include "encyclopedia/type_overview.h"

namespace kanalsim {

namespace {
constexpr ScreenEntry kScreens[] = {
    {ScreenId::FetTypeOverview, "FetTypeOverview", ShowTypeOverview},
    {ScreenId::JfetPage, "JfetPage", ShowJfetPage},
    {ScreenId::DepletionPage, "DepletionPage", ShowDepletionPage},
    {ScreenId::EnhancementPage, "EnhancementPage", ShowEnhancementPage},
};
}  // namespace

std::span<const ScreenEntry> EncyclopediaScreens() { return kScreens; }

}  // namespace kanalsim

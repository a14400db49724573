#pragma once
// The junction FET's description page ("Sperrschicht-FET's").

#include <vector>

#include "encyclopedia/type_page.h"

namespace kanalsim {

const TypePageLayout& JfetPageLayout();
ScreenId ShowJfetPage(Program& program);

}  // namespace kanalsim

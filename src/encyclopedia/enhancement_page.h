#pragma once
// The MOS-FET enhancement type's description page ("Anreicherungstyp").

#include <vector>

#include "encyclopedia/type_page.h"

namespace kanalsim {

const TypePageLayout& EnhancementPageLayout();
ScreenId ShowEnhancementPage(Program& program);

}  // namespace kanalsim

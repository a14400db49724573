#pragma once
// The MOS-FET depletion type's description page ("Verarmungstyp").

#include <vector>

#include "encyclopedia/type_page.h"

namespace kanalsim {

const TypePageLayout& DepletionPageLayout();
ScreenId ShowDepletionPage(Program& program);

}  // namespace kanalsim

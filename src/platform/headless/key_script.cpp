#include "platform/headless/key_script.h"

namespace kanalsim {

std::vector<ScriptItem> ParseKeyScript(std::string_view) { throw KeyScriptError("not built yet"); }

}  // namespace kanalsim

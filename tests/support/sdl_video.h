#pragma once
// Points SDL at drivers that need no screen or sound card, for tests of the
// desktop backend.

#include <string>

namespace kanalsim {

// "" when video starts, else why not (the test then skips).
std::string StartVideoWithoutScreen();

}  // namespace kanalsim

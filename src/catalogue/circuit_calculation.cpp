#include "catalogue/circuit_calculation.h"

#include "platform/wait_for_key.h"
#include "ui/program.h"

namespace kanalsim {

ScreenId RunCircuitCalculation(Program& p) {
    // Until the calculator takes over here, the drawn circuit stays until
    // a key is pressed.
    WaitForKey(p.platform);
    return ScreenId::MainMenu;
}

}  // namespace kanalsim

#include "platform/wait_for_key.h"

#include "platform/platform.h"

namespace kanalsim {

Key WaitForKey(Platform& platform) {
    for (;;) {
        Key key = platform.ReadKey();
        if (!key.empty()) return key;
        platform.Wait(kKeyPollPause);
    }
}

void WaitUntilKeyWaiting(Platform& platform) {
    while (!platform.KeyWaiting()) platform.Wait(kKeyPollPause);
}

}  // namespace kanalsim

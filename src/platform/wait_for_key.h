#pragma once
// Waiting for one key, the same way everywhere: a screen that has nothing
// to blink polls with a short pause, so waits and traps keep running.

#include "platform/keys.h"

namespace kanalsim {

class Platform;

// The pause between two polls, in seconds (virtual time on the headless
// backend, where it paces timed keys).
inline constexpr double kKeyPollPause = 0.02;

// Reads keys until one comes and returns it (used up).
Key WaitForKey(Platform& platform);

// Waits until a key is waiting and leaves it there for the caller.
void WaitUntilKeyWaiting(Platform& platform);

}  // namespace kanalsim

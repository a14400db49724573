#pragma once
// The desktop backend: an SDL2 window showing the picture at an integer
// scale, keys from the keyboard, tones through SDL audio.

#include <memory>

#include "platform/platform.h"

namespace kanalsim {

struct SdlOptions {
    int scale = 2;
    bool fullscreen = false;
    bool mute = false;
};

// Throws std::runtime_error when no window can be opened.
std::unique_ptr<Platform> CreateSdlBackend(const SdlOptions& options);

}  // namespace kanalsim

#pragma once
// The desktop backend: an SDL2 window showing the picture at an integer
// scale, keys from the keyboard, tones through SDL audio. F11 (full screen),
// F12 (save the picture as a PNG) and F9 (save the netlist the program
// offers), both confirmed in the window title, belong to the host and never
// reach the program.

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/platform.h"

namespace kanalsim {

struct SdlOptions {
    int scale = 2;
    bool fullscreen = false;
    bool mute = false;
    // Where F12 saves the picture and F9 the netlist.
    std::filesystem::path screenshot_dir = ".";
};

// There is no screen to open a window on (and no SDL_VIDEODRIVER chose to
// run without one): what() is one line for the user.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws NoDisplay, or std::runtime_error when no window can be opened.
std::unique_ptr<Platform> CreateSdlBackend(const SdlOptions& options);

}  // namespace kanalsim

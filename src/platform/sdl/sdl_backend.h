#pragma once
// The desktop backend: an SDL2 window showing the picture scaled to fill it,
// keys from the keyboard, tones through SDL audio. F11 (full screen), F12
// (save the picture as a PNG), F9 (save the netlist the program offers) and
// Ctrl+M (sound on and off) belong to the host and never reach the program;
// a notice over the picture and the window title say what they did.

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/platform.h"
#include "platform/sdl/notice.h"
#include "platform/sdl/picture_scaling.h"

namespace kanalsim {

struct SdlOptions {
    int scale = 2;
    bool fullscreen = false;
    bool mute = false;
    Scaling scaling = Scaling::Sharp;
    // Where F12 saves the picture and F9 the netlist; empty: the user's
    // pictures folder, looked up at each save.
    std::filesystem::path screenshot_dir;
    // Draws the notices' text; without it they show in the title only.
    NoticeRenderer render_notice;
};

// How long a notice stays.
inline constexpr double kNoticeSeconds = 3;

// There is no screen to open a window on (and no SDL_VIDEODRIVER chose to
// run without one): what() is one line for the user.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws NoDisplay, or std::runtime_error when no window can be opened.
std::unique_ptr<Platform> CreateSdlBackend(const SdlOptions& options);

}  // namespace kanalsim

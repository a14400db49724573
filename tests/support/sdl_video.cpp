#include "support/sdl_video.h"

#include <SDL.h>

#include <cstdlib>

namespace kanalsim {

std::string StartVideoWithoutScreen() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);  // pixels can be read back
    std::string why;
    for (const char* driver : {"offscreen", "dummy"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return "";
        why += std::string(driver) + ": " + SDL_GetError() + "; ";
    }
    return "no SDL video driver available (" + why + ")";
}

}  // namespace kanalsim

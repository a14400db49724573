/*
 * Brings up SDL video on the first screenless driver that works and reads single pixels back from
 * a window's surface.
 */
#include "support/sdl_video.h"

#include <cstdlib>
#include <cstring>

namespace kanalsim {

std::string StartVideoWithoutScreen() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    for (const char* driver : {"offscreen", "dummy"}) {
        // Set before the init call because SDL picks its driver there; the 1 overrides a value
        // already in the environment.
        setenv("SDL_VIDEODRIVER", driver, 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return "";
        why += std::string(driver) + ": " + SDL_GetError() + "; ";
    }
    return "no SDL video driver available (" + why + ")";
}

std::uint32_t WindowArgb(SDL_Window* window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    // Cannot be mistaken for a pixel, since real results have alpha FF.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0xDEADBEEF;
    Uint32 pixel = 0;
    // Rows are pitch bytes apart, which can be more than width times pixel size.
    std::memcpy(&pixel,
                static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch +
                    static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return 0xFF000000u | (Uint32{r} << 16) | (Uint32{g} << 8) | b;
}

}  // namespace kanalsim

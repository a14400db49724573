#pragma once
// The window that shows the picture: integer scaled with crisp pixels, black
// bars around it when the window's shape does not fit.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/display.h"

namespace kanalsim {

// The largest scale up to `requested` (at least 1) at which the picture fits
// an area of the given size.
int FittingScale(int requested, int area_width, int area_height);

// The ARGB8888 value of each palette entry.
std::array<std::uint32_t, 16> ArgbPalette(const Palette& palette);

class SdlWindow {
public:
    // Needs the SDL video subsystem. Throws std::runtime_error with SDL's
    // message when there is no window to be had.
    SdlWindow(int scale, bool fullscreen);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Shows the picture unless it is the one already on the screen.
    void Show(const Display& display);
    // The window was uncovered or resized: draw it again on the next Show.
    void MarkStale() { stale_ = true; }
    void ToggleFullscreen();
    void SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }
    bool Fullscreen() const;
    Uint32 Id() const { return SDL_GetWindowID(window_); }

private:
    bool Unchanged(const Display& display, const std::array<std::uint32_t, 16>& argb) const;
    void Upload(const Framebuffer& pixels, const std::array<std::uint32_t, 16>& argb);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Framebuffer shown_;
    std::array<std::uint32_t, 16> shown_palette_{};
    bool stale_ = true;
};

}  // namespace kanalsim

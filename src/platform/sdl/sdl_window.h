#pragma once
// The window that shows the picture: integer scaled with crisp pixels, black
// bars around it when the window's shape does not fit. It draws into the
// window's own surface, which on X11 is shared memory with the X server: no
// renderer to create at start-up, and a change sends only its rows.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kanalsim {

// The largest scale up to `requested` (at least 1) at which the picture fits
// an area of the given size.
int FittingScale(int requested, int area_width, int area_height);

// Where the picture goes in a window of the given size: the largest whole
// scale that fits (at least 1), centred.
struct Placement {
    int scale = 1;
    int left = 0, top = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};
Placement PlacePicture(int window_width, int window_height);

class SdlWindow {
public:
    // Needs the SDL video subsystem. Throws std::runtime_error with SDL's
    // message when there is no window to be had.
    SdlWindow(int scale, bool fullscreen);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Shows the rows `changed` of the picture; after the window lost what
    // it showed (see Lost), every row.
    void Show(const Display& display, RowSpan changed);
    // Whether a window event took the shown picture away: the caller must
    // then show every row again.
    bool Lost(const SDL_WindowEvent& event);
    void ToggleFullscreen();
    void SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }
    bool Fullscreen() const;
    Uint32 Id() const { return SDL_GetWindowID(window_); }

private:
    bool TakeSurface();
    // Sends the drawn rows to the screen when `update`.
    void Draw(const Display& display, RowSpan rows, Placement at, bool update);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's; replaced when its size changes
    bool surface_stale_ = true;
    std::vector<std::uint32_t> converted_;  // for surfaces of other than 32 bits a pixel
};

}  // namespace kanalsim

#pragma once
// The window that shows the picture: scaled to fill the window (whole-number
// or sharp, see picture_scaling.h) with black bars where its shape does not
// fit, and a notice over it now and then. It draws into the window's own
// surface, which on X11 is shared memory with the X server: no renderer to
// create at start-up, and a change sends only its rows.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/notice.h"
#include "platform/sdl/picture_scaling.h"

namespace kanalsim {

class SdlWindow {
public:
    // Needs the SDL video subsystem. Throws std::runtime_error with SDL's
    // message when there is no window to be had.
    SdlWindow(int scale, bool fullscreen, Scaling scaling = Scaling::Sharp);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Shows the rows `changed` of the picture; after the window lost what
    // it showed (see Lost) or the notice came or went, every row.
    void Show(const Display& display, RowSpan changed);
    // Whether a window event took the shown picture away: the caller must
    // then show every row again.
    bool Lost(const SDL_WindowEvent& event);
    void ToggleFullscreen();
    void SetTitle(const std::string& title);
    // The notice over the picture, or none; shown with the next picture.
    void SetNotice(std::optional<NoticeMask> notice);
    bool Fullscreen() const;
    Uint32 Id() const { return SDL_GetWindowID(window_); }

private:
    bool TakeSurface();
    bool SetFullscreenByHand(bool on);  // false when the screen's size is unknown
    // Sends the drawn area to the screen when `update`.
    void Draw(const Display& display, RowSpan rows, bool update);
    void DrawNotice(bool update);
    void Place();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's; replaced when its size changes
    bool surface_stale_ = true;
    Scaling scaling_;
    Placement placement_;
    std::vector<Tap> columns_, rows_;  // of placement_
    std::vector<std::uint32_t> line_, below_;  // one window row, ARGB
    std::vector<std::uint32_t> converted_;  // for surfaces other than 32-bit RGB
    std::optional<NoticeMask> notice_;
    // Full screen without a window manager: the window covers the screen
    // itself, and gives back its place and size afterwards.
    bool by_hand_ = false;
    SDL_Rect windowed_{};
};

}  // namespace kanalsim

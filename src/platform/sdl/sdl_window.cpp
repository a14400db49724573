/*
 * Scales the picture by a whole number and draws it into the SDL window's own surface. Show is the
 * way in: it takes a new surface if the old one went stale, places the picture by the surface's
 * size and has Draw fill in the rows. surface_stale_ ties the parts together: a size change or a
 * full-screen switch sets it, and the next Show then repaints everything, bars included. Otherwise
 * only the changed rows are drawn and sent.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kanalsim {

namespace {

[[noreturn]] void ThrowSdlError(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Leaves room for the desktop's taskbar: a scale is dropped if the window
// would not fit on the screen it opens on.
int ScaleForDesktop(int requested) {
    SDL_Rect usable;
    // Without known bounds the request stands, raised to at least 1.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::max(1, requested);
    return FittingScale(requested, usable.w, usable.h);
}

// The part of `rect` inside a w x h area.
SDL_Rect Clip(SDL_Rect rect, int w, int h) {
    // The far edges are taken before x and y move: x = -10 with w = 100 has its right edge at 90,
    // and so becomes x = 0, w = 90. A rectangle wholly outside ends with no width or height.
    const int right = std::min(rect.x + rect.w, w), bottom = std::min(rect.y + rect.h, h);
    rect.x = std::max(rect.x, 0);
    rect.y = std::max(rect.y, 0);
    rect.w = std::max(0, right - rect.x);
    rect.h = std::max(0, bottom - rect.y);
    return rect;
}

}  // namespace

int FittingScale(int requested, int area_width, int area_height) {
    int scale = std::max(1, requested);
    while (scale > 1 && (kScreenWidth * scale > area_width || kScreenHeight * scale > area_height)) --scale;
    return scale;
}

Placement PlacePicture(int window_width, int window_height) {
    // The width alone gives the upper bound; FittingScale then lowers it until the height fits
    // too.
    const int scale = FittingScale(std::max(window_width / kScreenWidth, 1), window_width, window_height);
    // In a window smaller than the picture these offsets are negative, and Draw clips what sticks
    // out.
    return {scale, (window_width - kScreenWidth * scale) / 2, (window_height - kScreenHeight * scale) / 2};
}

SdlWindow::SdlWindow(int scale, bool fullscreen) {
    const int s = ScaleForDesktop(scale);
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("kanalsim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * s,
                               kScreenHeight * s, flags);
    if (!window_) ThrowSdlError("cannot open the window");
    // X11 draws a window surface through shared memory; left to itself, SDL
    // would set up OpenGL for it, which costs more at start-up than the
    // whole program. Elsewhere SDL's own choice stands, and a user's
    // SDL_FRAMEBUFFER_ACCELERATION beats this hint.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The hint above has to be set by now, because the first request for the surface is where SDL
    // picks how to present it.
    if (!TakeSurface()) {
        // The destructor does not run when a constructor throws, so the window must be destroyed
        // here.
        SDL_DestroyWindow(window_);
        ThrowSdlError("cannot draw into the window");
    }
    surface_stale_ = true;  // the first picture goes out whole, bars and all
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    if (fullscreen) SDL_ShowCursor(SDL_DISABLE);
}

SdlWindow::~SdlWindow() { SDL_DestroyWindow(window_); }

// The surface belongs to the window and is never freed here. Filling it with black makes the bars,
// as Draw touches only the picture's area. On failure the stale flag is left as it was, so a later
// Show can try again.
bool SdlWindow::TakeSurface() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return false;
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    surface_stale_ = false;
    return true;
}

bool SdlWindow::Lost(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SDL's old surface is invalid after a size change, so it must not be drawn into
            // again.
            surface_stale_ = true;
            return true;
        case SDL_WINDOWEVENT_EXPOSED: return true;
        default: return false;
    }
}

void SdlWindow::Draw(const Display& display, RowSpan rows, Placement at, bool update) {
    const SDL_PixelFormat* format = surface_->format;
    std::array<std::uint32_t, 16> colours{};
    for (int i = 0; i < 16; ++i) {
        const Rgb c = display.palette[i];
        colours[static_cast<std::size_t>(i)] = SDL_MapRGB(format, c.r, c.g, c.b);
    }
    // Other formats than 32 bits a pixel go through ARGB and SDL's
    // conversion; X11 desktops have 32.
    const bool direct = format->BytesPerPixel == 4;
    if (!direct) {
        for (int i = 0; i < 16; ++i) {
            const Rgb c = display.palette[i];
            colours[static_cast<std::size_t>(i)] =
                0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        }
    }
    // `last` is included, hence the + 1: row 10 alone at scale 3 covers 3 lines, starting 30 below
    // the picture's top.
    const SDL_Rect area = Clip({at.left, at.top + rows.first * at.scale, kScreenWidth * at.scale,
                                (rows.last - rows.first + 1) * at.scale},
                               surface_->w, surface_->h);
    if (area.w == 0 || area.h == 0) return;
    // Bytes from one line to the next: the surface's own, which may include padding, or that of a
    // tightly packed buffer holding just the clipped area.
    const int pitch = direct ? surface_->pitch : area.w * 4;
    if (!direct) converted_.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    auto* base = direct ? static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(area.y) * pitch +
                              static_cast<std::ptrdiff_t>(area.x) * 4
                        : reinterpret_cast<std::uint8_t*>(converted_.data());
    for (int y = 0; y < area.h; ++y) {
        const std::uint8_t* from = display.pixels.Row((area.y + y - at.top) / at.scale);
        auto* to = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * pitch);
        // The mask keeps the index inside the 16 colours whatever the pixel byte holds.
        for (int x = 0; x < area.w; ++x) to[x] = colours[from[(area.x + x - at.left) / at.scale] & 15];
    }
    if (!direct) {
        SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_ARGB8888, converted_.data(), pitch, format->format,
                          static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(area.y) * surface_->pitch +
                              static_cast<std::ptrdiff_t>(area.x) * format->BytesPerPixel,
                          surface_->pitch);
    }
    if (update) SDL_UpdateWindowSurfaceRects(window_, &area, 1);
}

void SdlWindow::Show(const Display& display, RowSpan changed) {
    // Remembered here because TakeSurface clears the flag, and the choice of what to send comes
    // after it.
    const bool whole = surface_stale_;
    if (whole) {
        if (!TakeSurface()) return;
        changed = {};
    }
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
    // A whole repaint skips the update in Draw, since the call below sends the full window once.
    Draw(display, changed, PlacePicture(surface_->w, surface_->h), !whole);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    if (whole) SDL_UpdateWindowSurface(window_);  // the bars too
}

bool SdlWindow::Fullscreen() const {
    // The desktop mode's flag is more than one bit and shares one with plain full screen, so the
    // whole mask is compared.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::ToggleFullscreen() {
    const bool to_fullscreen = !Fullscreen();
    // If SDL refuses the switch, pointer and surface stay as they were.
    if (SDL_SetWindowFullscreen(window_, to_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    // Keyboard only: the pointer has no business in front of the picture.
    SDL_ShowCursor(to_fullscreen ? SDL_DISABLE : SDL_ENABLE);
    surface_stale_ = true;
}

}  // namespace kanalsim

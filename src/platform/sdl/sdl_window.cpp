#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/sdl/sdl_x11.h"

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

// 32 bits a pixel as 0x??RRGGBB: written as they are mixed.
bool IsXrgb(const SDL_PixelFormat* format) {
    return format->format == SDL_PIXELFORMAT_RGB888 || format->format == SDL_PIXELFORMAT_ARGB8888;
}

Uint32 Mapped(const SDL_PixelFormat* format, std::uint32_t argb) {
    return SDL_MapRGB(format, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb));
}

}  // namespace

SdlWindow::SdlWindow(int scale, bool fullscreen, Scaling scaling) : scaling_(scaling) {
    const int s = ScaleForDesktop(scale);
    window_ = SDL_CreateWindow("kanalsim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * s,
                               kScreenHeight * s, SDL_WINDOW_RESIZABLE);
    if (!window_) ThrowSdlError("cannot open the window");
    // X11 draws a window surface through shared memory; left to itself, SDL
    // would set up OpenGL for it, which costs more at start-up than the
    // whole program. Elsewhere SDL's own choice stands, and a user's
    // SDL_FRAMEBUFFER_ACCELERATION beats this hint.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    // Full screen as F11 makes it, window manager or not.
    if (fullscreen) ToggleFullscreen();
    if (!TakeSurface()) {
        SDL_DestroyWindow(window_);
        ThrowSdlError("cannot draw into the window");
    }
    surface_stale_ = true;  // the first picture goes out whole, bars and all
}

SdlWindow::~SdlWindow() { SDL_DestroyWindow(window_); }

bool SdlWindow::TakeSurface() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return false;
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    surface_stale_ = false;
    Place();
    return true;
}

void SdlWindow::Place() {
    const Placement placement = PlacePicture(surface_->w, surface_->h, scaling_);
    if (placement == placement_ && !columns_.empty()) return;
    placement_ = placement;
    columns_ = SharpTaps(kScreenWidth, placement.width, placement.scale);
    rows_ = SharpTaps(kScreenHeight, placement.height, placement.scale);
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

void SdlWindow::Draw(const Display& display, RowSpan rows, bool update) {
    std::array<std::uint32_t, 16> colours{};
    for (int i = 0; i < 16; ++i) {
        const Rgb c = display.palette[i];
        colours[static_cast<std::size_t>(i)] =
            0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
    // The window rows that show any of the picture rows.
    int first = -1, last = -1;
    for (int y = 0; y < placement_.height; ++y) {
        const Tap& tap = rows_[static_cast<std::size_t>(y)];
        if (tap.second < rows.first || tap.first > rows.last) continue;
        if (first < 0) first = y;
        last = y;
    }
    if (first < 0) return;
    const SDL_Rect area = Clip({placement_.left, placement_.top + first, placement_.width, last - first + 1},
                               surface_->w, surface_->h);
    if (area.w == 0 || area.h == 0) return;

    const SDL_PixelFormat* format = surface_->format;
    const bool direct = IsXrgb(format);
    const int pitch = direct ? surface_->pitch : area.w * 4;
    if (!direct) converted_.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    auto* base = direct ? static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(area.y) * pitch +
                              static_cast<std::ptrdiff_t>(area.x) * 4
                        : reinterpret_cast<std::uint8_t*>(converted_.data());
    const Tap* columns = columns_.data() + (area.x - placement_.left);
    const auto mix_row = [&](const std::uint8_t* from, std::uint32_t* to) {
        for (int x = 0; x < area.w; ++x) {
            const Tap& tap = columns[x];
            const std::uint32_t near = colours[from[tap.first] & 15];
            to[x] = tap.weight == 0 ? near : MixArgb(near, colours[from[tap.second] & 15], tap.weight);
        }
    };
    below_.resize(static_cast<std::size_t>(area.w));
    for (int y = 0; y < area.h; ++y) {
        const Tap& tap = rows_[static_cast<std::size_t>(area.y + y - placement_.top)];
        auto* to = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * pitch);
        mix_row(display.pixels.Row(tap.first), to);
        if (tap.weight == 0) continue;
        mix_row(display.pixels.Row(tap.second), below_.data());
        for (int x = 0; x < area.w; ++x) to[x] = MixArgb(to[x], below_[static_cast<std::size_t>(x)], tap.weight);
    }
    if (!direct) {
        SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_ARGB8888, converted_.data(), pitch, format->format,
                          static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(area.y) * surface_->pitch +
                              static_cast<std::ptrdiff_t>(area.x) * format->BytesPerPixel,
                          surface_->pitch);
    }
    if (update) SDL_UpdateWindowSurfaceRects(window_, &area, 1);
}

void SdlWindow::DrawNotice(bool update) {
    if (!notice_) return;
    const NoticeBox box = PlaceNotice(placement_, notice_->width, notice_->height);
    const SDL_PixelFormat* format = surface_->format;
    SDL_Rect outer{box.left, box.top, box.width, box.height};
    SDL_FillRect(surface_, &outer, Mapped(format, kNoticeBorder));
    SDL_Rect inner{box.left + box.border, box.top + box.border, box.width - 2 * box.border,
                   box.height - 2 * box.border};
    SDL_FillRect(surface_, &inner, Mapped(format, kNoticeBackground));
    const Uint32 ink = Mapped(format, kNoticeText);
    const int x0 = inner.x + box.padding, y0 = inner.y + box.padding;
    for (int y = 0; y < notice_->height; ++y)
        for (int x = 0; x < notice_->width; ++x) {
            if (!notice_->Lit(x, y)) continue;
            SDL_Rect dot{x0 + x * box.zoom, y0 + y * box.zoom, box.zoom, box.zoom};
            SDL_FillRect(surface_, &dot, ink);
        }
    const SDL_Rect shown = Clip(outer, surface_->w, surface_->h);
    if (update && shown.w > 0 && shown.h > 0) SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
}

void SdlWindow::Show(const Display& display, RowSpan changed) {
    const bool whole = surface_stale_;
    if (whole) {
        if (!TakeSurface()) return;
        changed = {};
    }
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
    Draw(display, changed, !whole);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    DrawNotice(!whole);  // over whatever of it the picture overdrew
    if (whole) SDL_UpdateWindowSurface(window_);  // the bars too
}

void SdlWindow::SetNotice(std::optional<NoticeMask> notice) {
    notice_ = std::move(notice);
    surface_stale_ = true;  // the picture comes back whole where a notice was
}

void SdlWindow::SetTitle(const std::string& title) { SetWindowTitleUtf8(window_, title); }

bool SdlWindow::Fullscreen() const {
    return by_hand_ ||
           (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::ToggleFullscreen() {
    const bool to_fullscreen = !Fullscreen();
    if (by_hand_ || !WindowManagerRunning(window_)) {
        if (!SetFullscreenByHand(to_fullscreen)) return;
    } else if (SDL_SetWindowFullscreen(window_, to_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return;
    }
    // Keyboard only: the pointer has no business in front of the picture.
    SDL_ShowCursor(to_fullscreen ? SDL_DISABLE : SDL_ENABLE);
    surface_stale_ = true;
}

// SDL asks the window manager for full screen and, with none to answer,
// takes the screen's size for granted while the window keeps its own: the
// picture would land off centre and cut off.
bool SdlWindow::SetFullscreenByHand(bool on) {
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) return false;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
        SDL_RaiseWindow(window_);
    } else {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        SDL_SetWindowBordered(window_, SDL_TRUE);
    }
    by_hand_ = on;
    return true;
}

}  // namespace kanalsim

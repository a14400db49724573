#include "platform/sdl/sdl_window.h"

#include <algorithm>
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
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::max(1, requested);
    return FittingScale(requested, usable.w, usable.h);
}

}  // namespace

int FittingScale(int requested, int area_width, int area_height) {
    int scale = std::max(1, requested);
    while (scale > 1 && (kScreenWidth * scale > area_width || kScreenHeight * scale > area_height)) --scale;
    return scale;
}

std::array<std::uint32_t, 16> ArgbPalette(const Palette& palette) {
    std::array<std::uint32_t, 16> argb{};
    for (int i = 0; i < 16; ++i) {
        const Rgb c = palette[i];
        argb[static_cast<std::size_t>(i)] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
    return argb;
}

SdlWindow::SdlWindow(int scale, bool fullscreen) {
    const int s = ScaleForDesktop(scale);
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("kanalsim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * s,
                               kScreenHeight * s, flags);
    if (!window_) ThrowSdlError("cannot open the window");
    // No vsync: presenting must not hold up the program's own timing.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        ThrowSdlError("cannot draw into the window");
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                 kScreenHeight);
    if (!texture_) {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        ThrowSdlError("cannot create the picture texture");
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    if (fullscreen) SDL_ShowCursor(SDL_DISABLE);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

bool SdlWindow::Unchanged(const Display& display, const std::array<std::uint32_t, 16>& argb) const {
    return !stale_ && argb == shown_palette_ && display.pixels == shown_;
}

void SdlWindow::Upload(const Framebuffer& pixels, const std::array<std::uint32_t, 16>& argb) {
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &target, &pitch) != 0) return;
    for (int y = 0; y < kScreenHeight; ++y) {
        const std::uint8_t* from = pixels.Row(y);
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target) +
                                                     static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < kScreenWidth; ++x) to[x] = argb[from[x] & 15];
    }
    SDL_UnlockTexture(texture_);
}

void SdlWindow::Show(const Display& display) {
    const auto argb = ArgbPalette(display.palette);
    if (Unchanged(display, argb)) return;
    Upload(display.pixels, argb);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    shown_ = display.pixels;
    shown_palette_ = argb;
    stale_ = false;
}

bool SdlWindow::Fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::ToggleFullscreen() {
    const bool to_fullscreen = !Fullscreen();
    if (SDL_SetWindowFullscreen(window_, to_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    // Keyboard only: the pointer has no business in front of the picture.
    SDL_ShowCursor(to_fullscreen ? SDL_DISABLE : SDL_ENABLE);
    stale_ = true;
}

}  // namespace kanalsim

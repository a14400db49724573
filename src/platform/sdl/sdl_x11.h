#pragma once
// What SDL leaves undone on X11: a title that window managers show as
// UTF-8, and whether there is a window manager to make a window full screen.

#include <SDL.h>

#include <string>

namespace kanalsim {

// Sets the title; on X11 also as _NET_WM_NAME (UTF-8) and WM_NAME.
void SetWindowTitleUtf8(SDL_Window* window, const std::string& title);

// False only on an X11 display that no window manager looks after: a full
// screen request would then go unanswered.
bool WindowManagerRunning(SDL_Window* window);

}  // namespace kanalsim

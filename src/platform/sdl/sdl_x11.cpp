#include "platform/sdl/sdl_x11.h"

#include <SDL_syswm.h>

#ifdef KANALSIM_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace kanalsim {

namespace {

#ifdef KANALSIM_HAVE_X11
struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

bool OnX11(SDL_Window* window, X11Window& x11) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    x11 = {info.info.x11.display, info.info.x11.window};
    return true;
}

// The window the manager names on the root window, if it is still there.
bool HasWmCheckWindow(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &data);
    const bool found = status == Success && type == XA_WINDOW && format == 32 && count == 1;
    if (data) XFree(data);
    return found;
}
#endif

}  // namespace

void SetWindowTitleUtf8(SDL_Window* window, const std::string& title) {
    SDL_SetWindowTitle(window, title.c_str());
#ifdef KANALSIM_HAVE_X11
    X11Window x11;
    if (!OnX11(window, x11)) return;
    // SDL converts through the C locale, which garbles anything beyond ASCII.
    const Atom net_wm_name = XInternAtom(x11.display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(x11.display, "UTF8_STRING", False);
    const auto* bytes = reinterpret_cast<const unsigned char*>(title.data());
    XChangeProperty(x11.display, x11.window, net_wm_name, utf8, 8, PropModeReplace, bytes,
                    static_cast<int>(title.size()));
    char* list[] = {const_cast<char*>(title.c_str())};
    XTextProperty text{};
    if (Xutf8TextListToTextProperty(x11.display, list, 1, XStdICCTextStyle, &text) >= Success) {
        XSetWMName(x11.display, x11.window, &text);
        XFree(text.value);
    }
    XFlush(x11.display);
#endif
}

bool WindowManagerRunning([[maybe_unused]] SDL_Window* window) {
#ifdef KANALSIM_HAVE_X11
    X11Window x11;
    if (OnX11(window, x11)) return HasWmCheckWindow(x11.display);
#endif
    return true;
}

}  // namespace kanalsim

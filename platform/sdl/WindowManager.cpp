// The window manager of an X display, asked through the properties it publishes on the root
// window (_NET_SUPPORTING_WM_CHECK names its own window, _NET_SUPPORTED lists what it does).
#include "platform/sdl/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace mx {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// A window named by a stale property (its manager has quit) is gone: the query's error is
// expected and must not end the game, as Xlib's default handler would.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// Up to `most` 32-bit items (windows or atoms) of a window's property of `type`; how many.
std::size_t property(Display* d, Window w, Atom name, Atom type, unsigned long* out,
                     std::size_t most) {
    Atom actual = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    std::size_t got = 0;
    if (XGetWindowProperty(d, w, name, 0, static_cast<long>(most), False, type, &actual, &format,
                           &n, &after, &data) == Success &&
        actual == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        for (; got < n && got < most; ++got) out[got] = items[got];
    }
    if (data) XFree(data);
    return got;
}

bool managerSupportsFullscreen(Display* d) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    const Atom supported = XInternAtom(d, "_NET_SUPPORTED", True);
    const Atom fullscreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", True);
    if (check == None || supported == None || fullscreen == None) return false;
    const Window root = DefaultRootWindow(d);
    Window manager = 0, self = 0;
    if (property(d, root, check, XA_WINDOW, &manager, 1) != 1) return false;
    // The manager's window names itself while the manager runs.
    XSync(d, False);
    auto* before = XSetErrorHandler(ignoreError);
    const bool alive = property(d, manager, check, XA_WINDOW, &self, 1) == 1 && self == manager;
    XSync(d, False);
    XSetErrorHandler(before);
    if (!alive) return false;
    Atom atoms[512];
    const std::size_t n = property(d, root, supported, XA_ATOM, atoms, 512);
    for (std::size_t i = 0; i < n; ++i)
        if (atoms[i] == fullscreen) return true;
    return false;
}

}  // namespace
#endif

bool fullscreenIsHonoured(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return managerSupportsFullscreen(info.info.x11.display);
#else
    (void)window;
#endif
    return true;
}

}  // namespace mx

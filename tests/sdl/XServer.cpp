// Xlib calls on the display of the window SDL made.
#include "tests/sdl/XServer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace mx::test {

namespace {

// A channel of a pixel, to 8 bits, by the visual's mask.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // A mask without bits would keep the loop below from ever finding its lowest set bit.
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    // The largest value the channel can hold. For a five-bit mask 0xF800 the shift is 11 and this
    // is 31, so a stored 16 becomes 16 * 255 / 31 = 131 and 31 becomes 255.
    const unsigned long most = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / most);
}

Display* displayOf(SDL_Window* window, Window* w = nullptr) {
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the struct the caller has, so it must be set
    // before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    if (w) *w = info.info.x11.window;
    return info.info.x11.display;
}

// The server refuses the pixels of a window that reaches off the screen; that is an answer.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

// An empty result means no X11 window or no attributes; a size with an empty picture means the
// server refused the pixels.
ShownWindow shownWindow(SDL_Window* window) {
    Window w = 0;
    Display* d = displayOf(window, &w);
    if (!d) return {};
    XSync(d, False);
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(d, w, &attrs)) return {};
    ShownWindow shown{attrs.width, attrs.height, {}};
    // The handler is shared by the whole process, and Xlib's default one ends the program on an
    // error. It is swapped in only around the read, and the sync before the restore delivers late
    // errors while it is still in place.
    auto* before = XSetErrorHandler(ignoreError);
    XImage* image = XGetImage(d, w, 0, 0, static_cast<unsigned>(attrs.width),
                              static_cast<unsigned>(attrs.height), AllPlanes, ZPixmap);
    XSync(d, False);
    XSetErrorHandler(before);
    if (!image) return shown;
    Picture& p = shown.picture;
    p.width = attrs.width;
    p.height = attrs.height;
    p.rgba.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
    std::size_t i = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // XGetPixel hides the image's depth and byte order; the masks then pick out the
            // channels.
            const unsigned long px = XGetPixel(image, x, y);
            p.rgba[i++] = channel(px, image->red_mask);
            p.rgba[i++] = channel(px, image->green_mask);
            p.rgba[i++] = channel(px, image->blue_mask);
            p.rgba[i++] = 255;
        }
    XDestroyImage(image);
    return shown;
}

void announceWindowManager(SDL_Window* window, Announced what) {
    Display* d = displayOf(window);
    if (!d) return;
    const Window root = DefaultRootWindow(d);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom supported = XInternAtom(d, "_NET_SUPPORTED", False);
    // Clears what an earlier call announced; for Nothing the work ends here.
    XDeleteProperty(d, root, check);
    XDeleteProperty(d, root, supported);
    if (what != Announced::Nothing) {
        Window manager = XCreateSimpleWindow(d, root, -10, -10, 1, 1, 0, 0, 0);
        // By the window manager convention, the root names a child window and that child names
        // itself in the same property, which shows that the entry is live.
        XChangeProperty(d, manager, check, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&manager), 1);
        XChangeProperty(d, root, check, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&manager), 1);
        Atom atoms[] = {XInternAtom(d, "_NET_WM_STATE", False),
                        XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False)};
        // The count picks how much of the array is announced: one atom leaves out fullscreen, two
        // include it.
        XChangeProperty(d, root, supported, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(atoms),
                        what == Announced::NoFullscreen ? 1 : 2);
        // The root's property stays behind and names a window that no longer exists, as after a
        // window manager that died.
        if (what == Announced::Gone) XDestroyWindow(d, manager);
    }
    // Waits until the server has handled the requests, so the caller's next step sees the new
    // properties.
    XSync(d, False);
}

}  // namespace mx::test

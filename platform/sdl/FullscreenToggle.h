// Fullscreen on and off for the game's window (F11, Alt+Enter, --fullscreen), and back to the
// place and size the window had before.
#pragma once

#include "platform/sdl/WindowSize.h"

struct SDL_Window;

namespace mx {

class FullscreenToggle {
public:
    /// `window` is not owned and must outlive the toggle.
    explicit FullscreenToggle(SDL_Window* window) : window_(window) {}

    /// Fullscreen when windowed, windowed when fullscreen.
    void toggle();
    /// The window covers its display. Where nobody acts on fullscreen requests (an X display
    /// without a window manager), the window itself is moved and sized over the display, so
    /// that the picture is drawn at the size the window really has.
    void enter();
    /// The window gets back its place and size from before enter(): without a window manager
    /// nothing else restores them.
    void leave();
    [[nodiscard]] bool fullscreen() const;

private:
    SDL_Window* window_;  // not owned
    int x_ = 0, y_ = 0;
    WindowSize windowed_;
    bool covering_ = false;  ///< fullscreen as a window over the display
};

}  // namespace mx

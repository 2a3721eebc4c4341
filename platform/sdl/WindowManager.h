// Whether the window's fullscreen requests are acted on. SDL asks for fullscreen through the
// window manager; a bare X server (Xvfb, a kiosk) has none, and nothing resizes the window
// while SDL draws for the display's size.
#pragma once

struct SDL_Window;

namespace mx {

/// True unless the window is on an X display without a window manager that supports
/// fullscreen windows (Wayland, Windows, macOS and the browser always act on them).
[[nodiscard]] bool fullscreenIsHonoured(SDL_Window* window);

}  // namespace mx

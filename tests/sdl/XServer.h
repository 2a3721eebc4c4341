// The X server's side of the window tests: the game's window as the server has it (its real size
// and the pixels it shows, which may differ from what SDL believes when nobody acted on a
// request), and a window manager's announcement on the root window, made up.
#pragma once

#include "core/media/Screen.h"

struct SDL_Window;

namespace mx::test {

struct ShownWindow {
    int width = 0, height = 0;  ///< 0 when it is not an X window
    Picture picture;            ///< RGBA; empty when part of the window is off the screen
};

/// The window as the X server has it.
[[nodiscard]] ShownWindow shownWindow(SDL_Window* window);

/// What the root window of the window's display says about a window manager.
enum class Announced {
    Nothing,       ///< no manager ever ran
    Fullscreen,    ///< a running manager that supports fullscreen windows
    NoFullscreen,  ///< a running manager without them
    Gone,          ///< the properties of a manager that has quit
};
void announceWindowManager(SDL_Window* window, Announced what);

}  // namespace mx::test

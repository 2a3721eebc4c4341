// The window's fullscreen state, through SDL's desktop fullscreen where a window manager acts
// on it and through the window's own place and size where none does.
#include "platform/sdl/FullscreenToggle.h"

#include <SDL.h>

#include "platform/sdl/WindowManager.h"

namespace mx {

bool FullscreenToggle::fullscreen() const {
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void FullscreenToggle::toggle() {
    if (fullscreen())
        leave();
    else
        enter();
}

void FullscreenToggle::enter() {
    if (fullscreen()) return;
    SDL_GetWindowPosition(window_, &x_, &y_);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    if (fullscreenIsHonoured(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
    // No window manager: no borders to take away either.
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    SDL_RaiseWindow(window_);
    covering_ = true;
}

void FullscreenToggle::leave() {
    if (!fullscreen()) return;
    if (!covering_) SDL_SetWindowFullscreen(window_, 0);
    covering_ = false;
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, x_, y_);
}

}  // namespace mx

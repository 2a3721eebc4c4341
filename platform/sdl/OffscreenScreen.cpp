// Software rendering into memory.
#include "platform/sdl/OffscreenScreen.h"

#include <SDL_image.h>

#include <stdexcept>

namespace mx {

OffscreenScreen::OffscreenScreen(int width, int height)
    : viewport_(Viewport::letterbox(width, height)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        const std::string why = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("cannot make an off-screen picture: " + why);
    }
    drawer_ = std::make_unique<FrameDrawer>(renderer_);
}

OffscreenScreen::~OffscreenScreen() {
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenScreen::render(Engine& engine) {
    drawer_->draw(engine, viewport_, {}, controls_);
    SDL_RenderPresent(renderer_);
}

bool OffscreenScreen::capture(Engine& engine, const std::string& file, std::string& error) {
    render(engine);
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace mx

// Software rendering into memory.
#include "platform/sdl/OffscreenScreen.h"

#include <SDL_image.h>

#include <stdexcept>

namespace mx {

OffscreenScreen::OffscreenScreen(int width, int height)
    : viewport_(Viewport::letterbox(width, height)) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_)
        throw std::runtime_error(std::string("cannot make an off-screen picture: ") +
                                 SDL_GetError());
    drawer_ = std::make_unique<FrameDrawer>(renderer_.get());
}

OffscreenScreen::~OffscreenScreen() { drawer_.reset(); }

void OffscreenScreen::render(Engine& engine) {
    drawer_->draw(engine, viewport_, {}, controls_);
    SDL_RenderPresent(renderer_.get());
}

bool OffscreenScreen::capture(Engine& engine, const std::string& file, std::string& error) {
    render(engine);
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace mx

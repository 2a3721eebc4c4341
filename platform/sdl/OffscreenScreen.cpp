// Software rendering into memory.
#include "platform/sdl/OffscreenScreen.h"

#include <stdexcept>
#include <string>

namespace mx {

// Renders engine frames without a window, into a surface that a software renderer draws on. The
// surface must exist before the renderer, and both before the drawer, which also gets the surface
// itself. A failure at either step throws.
OffscreenScreen::OffscreenScreen(Engine& engine, int width, int height)
    : engine_(engine), viewport_(Viewport::letterbox(width, height)) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_)
        throw std::runtime_error(std::string("cannot make an off-screen picture: ") +
                                 SDL_GetError());
    drawer_ = std::make_unique<FrameDrawer>(renderer_.get(), surface_.get());
}

OffscreenScreen::~OffscreenScreen() { drawer_.reset(); }

void OffscreenScreen::render() {
    drawer_->draw(engine_, viewport_, {}, controls_);
    SDL_RenderPresent(renderer_.get());
}

Picture OffscreenScreen::capture() {
    render();
    return readPicture(renderer_.get());
}

// Returns an empty picture if the size or the pixels can't be read. Rows are packed without
// padding, four bytes a pixel.
Picture readPicture(SDL_Renderer* renderer) {
    Picture p;
    if (SDL_GetRendererOutputSize(renderer, &p.width, &p.height) != 0 || p.width <= 0 ||
        p.height <= 0)
        return {};
    p.rgba.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(),
                             p.width * 4) != 0)
        return {};
    return p;
}

}  // namespace mx

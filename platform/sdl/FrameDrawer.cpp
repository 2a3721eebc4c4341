// Building and drawing one frame.
#include "platform/sdl/FrameDrawer.h"

#include <SDL_image.h>

#include "core/Engine.h"

namespace mx {

FrameDrawer::FrameDrawer(SDL_Renderer* renderer)
    : view_(std::make_unique<FollowView>()), renderer_(renderer) {}

std::vector<DrawItem> FrameDrawer::items(Engine& engine, const UiState& ui,
                                         const TouchControls& controls) {
    std::vector<DrawItem> list = buildDrawList(engine, view_->view(engine), ui);
    if (engine.findWithTag("Player")) controls.appendOverlay(engine, list);
    return list;
}

void FrameDrawer::draw(Engine& engine, const Viewport& viewport, const UiState& ui,
                       const TouchControls& controls) {
    renderer_.draw(items(engine, ui, controls), viewport);
}

bool savePng(SDL_Renderer* renderer, const std::string& file, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (ok) ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace mx

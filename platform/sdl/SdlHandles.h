// Owning handles of SDL's and its libraries' objects: each frees its object once.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace mx {

// One stateless deleter serves every handle type: the overload is picked by the pointer's type,
// and unique_ptr does not call it for null.
struct SdlFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    // Destroying a renderer also destroys its textures, so each TexturePtr must be released before
    // the renderer that made it.
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlFree>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlFree>;
using ControllerPtr = std::unique_ptr<SDL_GameController, SdlFree>;
using FontPtr = std::unique_ptr<TTF_Font, SdlFree>;

}  // namespace mx

// Draws the screen effects (core/render/ScreenEffects.h) over the world picture. Two ways to
// the same picture: straight on the pixels of a software target, all effects in one pass of a
// few integer operations a pixel; or with SDL's own blending on any renderer (a window's
// graphics card, where it costs next to nothing, while in software each of its full-screen
// blends would cost more than the whole frame).
//
// Vignette: the colour laid over the edges by a cached mask, rebuilt only when its values or
// the picture's size change. Colour grading: every pixel multiplied by the white balance's
// colour. Chromatic aberration: the red channel taken from the picture zoomed in by a hair and
// the blue one from it zoomed out, so that fringes part at the edges and not in the middle.
// Lens distortion shows only as its zoom by `scale` (see FrameDrawer); the bend itself is not
// drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "core/render/ScreenEffects.h"
#include "platform/sdl/SdlHandles.h"

namespace mx {

class PostEffects {
public:
    /// Draws with `renderer` (not owned); with `pixels` (the software renderer's own target,
    /// 32 bits a pixel) straight on its pixels instead.
    explicit PostEffects(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr);

    /// Whether the world picture must be drawn into worldTexture() first: the renderer's way
    /// draws the aberration from a copy of it.
    [[nodiscard]] bool needsWorldTexture(const ScreenEffects& fx) const;
    /// A render target of `w` by `h` pixels for the world picture (null where the renderer has
    /// none: then the aberration is left out).
    SDL_Texture* worldTexture(int w, int h);

    /// Changes the picture in `area` of the target, which holds the world picture (or copies
    /// `world`, the world picture drawn into worldTexture(), into it first).
    void apply(const ScreenEffects& fx, const SDL_Rect& area, SDL_Texture* world);

private:
    void applyToPixels(const ScreenEffects& fx, const SDL_Rect& area);
    void applyWithRenderer(const ScreenEffects& fx, const SDL_Rect& area, SDL_Texture* world);
    /// The vignette's share of each pixel of a `w` by `h` picture, 0 to 255, row by row.
    const std::vector<std::uint8_t>& vignetteMask(const ScreenEffects& fx, int w, int h);

    SDL_Renderer* renderer_;  // not owned
    SDL_Surface* pixels_;     // not owned; null: the renderer's way
    TexturePtr world_;
    int worldW_ = 0, worldH_ = 0;

    struct MaskKey {
        float intensity = -1, smoothness = 0;
        int w = 0, h = 0;
        bool operator==(const MaskKey&) const = default;
    };
    MaskKey maskKey_;
    std::vector<std::uint8_t> mask_;
    TexturePtr vignette_;  // the mask in the vignette's colour (the renderer's way)
    MaskKey vignetteKey_;
    Color vignetteColor_{-1, -1, -1, -1};
    std::vector<Uint32> copy_;  // the world picture while its channels are shifted
};

}  // namespace mx

// Draws the engine's draw list (core/render/DrawList.h) on an SDL renderer, a window's or a
// software one: pictures from the sprites' SVG or PNG files (SDL2_image), flat rectangles for
// sprites without one, text in DejaVu Sans (SDL2_ttf), all in the 16:9 viewport, and the
// screen effects (PostEffects) between the world picture and the HUD.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/render/DrawList.h"
#include "core/render/ScreenEffects.h"
#include "platform/sdl/PostEffects.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextFit.h"
#include "platform/sdl/Viewport.h"

namespace mx {

/// The bundled font: DejaVu Sans Bold from fonts-dejavu-core.
[[nodiscard]] std::string defaultFontFile();
/// Width of a text's outline at a font size in pixels: about a twelfth of the size, at least 1.
[[nodiscard]] inline int textOutlinePixels(int pixels) { return pixels >= 24 ? pixels / 12 : 1; }

class SdlRenderer {
public:
    /// Draws on `renderer` (not owned: it must outlive this); with `pixels`, the software
    /// renderer's own target, the screen effects change its pixels directly (much cheaper).
    explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr,
                         std::string fontFile = defaultFontFile());
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Clears the target to black, fills the viewport with the sky colour and draws the items,
    /// the effects over the world picture and under the rest.
    void draw(const std::vector<DrawItem>& items, const Viewport& viewport,
              const ScreenEffects& effects = {});
    /// Drops every picture made so far, so that each is made again from its file.
    void forgetPictures() {
        pictures_.clear();
        warned_.clear();
    }
    /// How a text item is laid out in the viewport: a label on one line at its size when it
    /// fits its box, else wrapped, else smaller (see fitText); an input field as it is.
    [[nodiscard]] FittedText layoutOf(const DrawItem& item, const Viewport& viewport);
    /// Sky behind everything.
    Color background{0.55f, 0.78f, 0.95f, 1};

private:
    struct TextKey {
        std::string text;
        int size;
        std::uint32_t outline = 0;  // 0: plain white, tinted as drawn; else fill and outline RGBA
        std::uint32_t fill = 0;
        bool operator<(const TextKey& o) const {
            return std::tie(size, outline, fill, text) <
                   std::tie(o.size, o.outline, o.fill, o.text);
        }
    };
    struct FitKey {
        std::string text;
        int size, w, h;
        bool operator<(const FitKey& o) const {
            return std::tie(size, w, h, text) < std::tie(o.size, o.w, o.h, o.text);
        }
    };
    /// A texture made for the frames: a picture at a size, or a line of text.
    struct Made {
        TexturePtr texture;  // null: a flat sprite (no picture)
        int w = 0, h = 0;
        std::int64_t used = 0;
        int opaqueFrom = 0, opaqueTo = 0;  // rows all of whose pixels are opaque
    };
    /// The sprite's picture made at `w` by `h` pixels (SVG), or at its own size (PNG), then
    /// stretched to `drawnW` by `drawnH` when those are given and it differs; null for a flat
    /// sprite. Made at the size it is drawn, so that copies need no scaling (the software
    /// renderer's scaled copies are many times slower than plain ones).
    /// `mirrored`: the picture flipped left to right, made once, so that a sprite facing left
    /// is a plain copy too (the software renderer's turned copies are slow).
    const Made* picture(const Sprite& sprite, int w, int h, int drawnW, int drawnH, bool mirrored);
    TTF_Font* font(int pixels, int outline = 0);
    /// One line's texture, made when first drawn.
    const Made* line(const std::string& text, int pixels, Color fill, Color outline);
    void quad(const DrawItem& d, const Viewport& v);
    void text(const DrawItem& d, const Viewport& v);
    /// How a label fits a box of pixels at a font size, measured with the font drawn with.
    FittedText fit(const std::string& text, float boxW, float boxH, int pixels);

    SDL_Renderer* renderer_;  // not owned
    std::string fontFile_;
    TexturePtr white_;
    struct PictureKey {
        std::string name;
        int w, h, drawnW, drawnH;
        bool mirrored;
        bool operator<(const PictureKey& o) const {
            return std::tie(name, w, h, drawnW, drawnH, mirrored) <
                   std::tie(o.name, o.w, o.h, o.drawnW, o.drawnH, o.mirrored);
        }
    };
    std::map<PictureKey, Made> pictures_;
    std::map<std::pair<int, int>, FontPtr> fonts_;  // by size and outline width
    std::map<TextKey, Made> texts_;
    std::map<FitKey, FittedText> fitted_;
    std::int64_t frame_ = 0;
    bool fontWarned_ = false;
    std::set<std::string> warned_;  // sprites whose picture could not be read
    PostEffects effects_;
};

}  // namespace mx

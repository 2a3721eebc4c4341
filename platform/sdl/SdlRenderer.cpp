// Drawing the draw list with SDL.
#include "platform/sdl/SdlRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/scene/PictureCheck.h"
#include "platform/sdl/PictureFile.h"

namespace mx {

namespace {

Uint8 byte(float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color hexColour(const std::string& hex) {
    if (hex.size() != 7) return {1, 1, 1, 1};
    const auto v = std::stoul(hex.substr(1), nullptr, 16);
    return {static_cast<float>((v >> 16) & 255) / 255, static_cast<float>((v >> 8) & 255) / 255,
            static_cast<float>(v & 255) / 255, 1};
}

// A copy of the picture flipped left to right.
SurfacePtr mirror(SDL_Surface* in) {
    SurfacePtr s(SDL_ConvertSurfaceFormat(in, SDL_PIXELFORMAT_RGBA32, 0));
    if (!s || SDL_LockSurface(s.get()) != 0) return s;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        std::reverse(row, row + s->w);
    }
    SDL_UnlockSurface(s.get());
    return s;
}

}  // namespace

std::string defaultFontFile() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* pixels, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)), effects_(renderer, pixels) {
    if (!TTF_WasInit()) TTF_Init();
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    white_.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
}

SdlRenderer::~SdlRenderer() = default;

namespace {

// Textures not drawn for a while are let go (a window resized, a scene left).
template <class Map>
void dropUnused(Map& made, std::int64_t frame) {
    for (auto it = made.begin(); it != made.end();)
        it = frame - it->second.used > 120 ? made.erase(it) : std::next(it);
}

}  // namespace

namespace {

// The picture as RGBA32 at exactly `w` by `h` pixels: stretched once here as the software
// renderer would stretch it on every copy (nearest pixel), so that copies need no scaling.
SurfacePtr atSize(SurfacePtr s, int w, int h) {
    if (s && s->format->format != SDL_PIXELFORMAT_RGBA32)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!s || w <= 0 || h <= 0 || (s->w == w && s->h == h)) return s;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return s;
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(s.get(), nullptr, out.get(), nullptr) != 0) return s;
    return out;
}

// The longest run of rows whose pixels are all opaque (RGBA32), as [from, to). Those rows are
// copied without blending, which gives the same pixels at a fraction of the cost in software;
// a background made at a fractional size has a half-covered last row, blended on its own.
std::pair<int, int> opaqueRows(SDL_Surface* s) {
    if (SDL_LockSurface(s) != 0) return {0, 0};
    std::pair<int, int> best{0, 0};
    int start = 0;
    for (int y = 0; y <= s->h; ++y) {
        bool solid = y < s->h;
        if (solid) {
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w && solid; ++x) solid = row[x * 4 + 3] == 255;
        }
        if (!solid) {
            if (y - start > best.second - best.first) best = {start, y};
            start = y + 1;
        }
    }
    SDL_UnlockSurface(s);
    return best;
}

}  // namespace

const SdlRenderer::Made* SdlRenderer::picture(const Sprite& sprite, int w, int h, int drawnW,
                                              int drawnH, bool mirrored) {
    if (sprite.file.empty()) return nullptr;
    const bool svg = isSvgFile(sprite.file);
    // Pictures other than SVG have one size; SVG ones are made for the size they are drawn at.
    w = svg ? std::clamp(w, 1, 4096) : 0;
    h = svg ? std::clamp(h, 1, 4096) : 0;
    drawnW = std::clamp(drawnW, 0, 4096);
    drawnH = std::clamp(drawnH, 0, 4096);
    const PictureKey key{sprite.name, w, h, drawnW, drawnH, mirrored};
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        Made p;
        // Checked again here: the file may have changed since the assets were read, and a
        // sprite made in code was never checked.
        std::string why;
        SurfacePtr s = readPictureFile(sprite.file, w, h, why);
        if (s && mirrored) s = mirror(s.get());
        s = atSize(std::move(s), drawnW, drawnH);
        if (s) {
            p.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
            SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
            p.w = s->w;
            p.h = s->h;
            std::tie(p.opaqueFrom, p.opaqueTo) = opaqueRows(s.get());
        } else if (!warned_.count(sprite.name)) {
            warned_.insert(sprite.name);
            std::cerr << "morbelix: cannot read the picture of sprite \"" << sprite.name << "\" ("
                      << sprite.file << "): " << (why.empty() ? "cannot be drawn" : why) << "\n";
        }
        it = pictures_.emplace(key, std::move(p)).first;
    }
    it->second.used = frame_;
    return it->second.texture ? &it->second : nullptr;
}

TTF_Font* SdlRenderer::font(int pixels, int outline) {
    pixels = std::clamp(pixels, 4, 400);
    auto it = fonts_.find({pixels, outline});
    if (it != fonts_.end()) return it->second.get();
    FontPtr f(TTF_OpenFont(fontFile_.c_str(), pixels));
    if (!f && !fontWarned_) {
        std::cerr << "morbelix: cannot open the font " << fontFile_ << ": " << TTF_GetError()
                  << "\n";
        fontWarned_ = true;
    }
    if (f && outline > 0) TTF_SetFontOutline(f.get(), outline);
    TTF_Font* font = f.get();
    if (f) fonts_[{pixels, outline}] = std::move(f);
    return font;
}

void SdlRenderer::quad(const DrawItem& d, const Viewport& v) {
    // Fully transparent (a fade panel at rest): blending it would leave every pixel as it is.
    if (byte(d.color.a) == 0) return;
    const float s = v.scale();
    const Vec2 centre = v.pixelOf(d.centre);
    const Vec2 size = d.size * s;
    SDL_Texture* tex = white_.get();
    int tw = 1, th = 1;
    const Made* made = nullptr;
    Color c = d.color;
    const bool mirroredPicture = d.flipX && d.angle == 0;
    const bool whole = d.uv == glm::vec4{0, 0, 1, 1};
    if (d.sprite) {
        // The whole picture's size on screen, of which the texture window shows a part.
        const int rw = static_cast<int>(std::lround(size.x / std::max(1e-3f, d.uv.z)));
        const int rh = static_cast<int>(std::lround(size.y / std::max(1e-3f, d.uv.w)));
        // A whole unturned picture is made at the whole pixels its copy covers (the software
        // renderer cuts the copy's size to them), so that it is copied as it is.
        const bool exact = whole && d.angle == 0;
        const int dw = exact ? std::max(1, static_cast<int>(size.x)) : 0;
        const int dh = exact ? std::max(1, static_cast<int>(size.y)) : 0;
        if ((made = picture(*d.sprite, rw, rh, dw, dh, mirroredPicture))) {
            tex = made->texture.get();
            tw = made->w;
            th = made->h;
        } else if (!d.sprite->color.empty()) {
            c = hexColour(d.sprite->color) * c;
        }
    }
    if (tex == white_.get() && d.angle == 0) {
        // A flat, unturned rectangle is a fill; an opaque one needs no blending.
        const SDL_FRect r{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
        SDL_SetRenderDrawBlendMode(renderer_,
                                   byte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    SDL_SetTextureColorMod(tex, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(tex, byte(c.a));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (made && whole && d.angle == 0 && byte(c.a) == 255 && made->opaqueTo > made->opaqueFrom &&
        tw == static_cast<int>(size.x) && th == static_cast<int>(size.y)) {
        // Unfaded, its opaque rows cover what is under them: copied plainly, the rest blended.
        // Placed on whole pixels where the software renderer puts the whole copy.
        const float x = static_cast<float>(static_cast<int>(centre.x - size.x / 2));
        const float y = static_cast<float>(static_cast<int>(centre.y - size.y / 2));
        auto rows = [&](int from, int to, SDL_BlendMode mode) {
            if (to <= from) return;
            SDL_SetTextureBlendMode(tex, mode);
            const SDL_Rect src{0, from, tw, to - from};
            const SDL_FRect dst{x, y + static_cast<float>(from), static_cast<float>(tw),
                                static_cast<float>(to - from)};
            SDL_RenderCopyF(renderer_, tex, &src, &dst);
        };
        rows(0, made->opaqueFrom, SDL_BLENDMODE_BLEND);
        rows(made->opaqueFrom, made->opaqueTo, SDL_BLENDMODE_NONE);
        rows(made->opaqueTo, th, SDL_BLENDMODE_BLEND);
        return;
    }
    // The texture window, x from the left and y from the bottom; a window that runs past the
    // right edge wraps round (scrolling backgrounds), drawn as two pieces.
    float u0 = d.uv.x - std::floor(d.uv.x), uw = std::clamp(d.uv.z, 0.0f, 1.0f);
    const float vy = std::clamp(d.uv.y, 0.0f, 1.0f), vh = std::clamp(d.uv.w, 0.0f, 1.0f - vy);
    auto piece = [&](float ua, float ub, float xa, float xb) {
        // In a mirrored picture the window is mirrored too.
        if (mirroredPicture) std::tie(ua, ub) = std::make_pair(1 - ub, 1 - ua);
        SDL_Rect src{static_cast<int>(ua * tw), static_cast<int>((1 - vy - vh) * th),
                     std::max(1, static_cast<int>((ub - ua) * tw)),
                     std::max(1, static_cast<int>(vh * th))};
        SDL_FRect dst{centre.x - size.x / 2 + xa * size.x, centre.y - size.y / 2,
                      (xb - xa) * size.x, size.y};
        const bool all = ua == 0 && ub == 1 && vy == 0 && vh == 1;
        // Unturned pictures take the plain copy, much cheaper in software (a mirrored one
        // comes from its mirrored picture).
        if (d.angle == 0)
            SDL_RenderCopyF(renderer_, tex, all ? nullptr : &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, tex, all ? nullptr : &src, &dst, -d.angle, nullptr,
                              d.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    };
    if (uw <= 0 || vh <= 0) return;
    if (u0 + uw <= 1.0001f) {
        piece(u0, std::min(1.0f, u0 + uw), 0, 1);
    } else {
        const float first = (1 - u0) / uw;
        piece(u0, 1, 0, first);
        piece(0, u0 + uw - 1, first, 1);
    }
}

namespace {
constexpr float kLabelWidthShare = 0.92f;

std::uint32_t packed(Color c) {
    return static_cast<std::uint32_t>(byte(c.r)) << 24 |
           static_cast<std::uint32_t>(byte(c.g)) << 16 |
           static_cast<std::uint32_t>(byte(c.b)) << 8 | static_cast<std::uint32_t>(byte(c.a));
}
}  // namespace

const SdlRenderer::Made* SdlRenderer::line(const std::string& text, int px, Color fill,
                                           Color outline) {
    // An outlined line bakes both colours; a plain one is white, tinted as it is drawn.
    const bool outlined = outline.a > 0;
    const TextKey key{text, px, outlined ? packed(outline) : 0, outlined ? packed(fill) : 0};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* f = font(px);
        if (!f) return nullptr;
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Color inner{static_cast<Uint8>(byte(fill.r)), static_cast<Uint8>(byte(fill.g)),
                              static_cast<Uint8>(byte(fill.b)), 255};
        SurfacePtr s(TTF_RenderUTF8_Blended(f, text.c_str(), outlined ? inner : white));
        if (!s) return nullptr;
        if (outlined) {
            const int width = textOutlinePixels(px);
            TTF_Font* o = font(px, width);
            const SDL_Color edge{static_cast<Uint8>(byte(outline.r)),
                                 static_cast<Uint8>(byte(outline.g)),
                                 static_cast<Uint8>(byte(outline.b)), 255};
            SurfacePtr back(o ? TTF_RenderUTF8_Blended(o, text.c_str(), edge) : nullptr);
            if (back) {
                SDL_Rect at{width, width, s->w, s->h};
                SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(s.get(), nullptr, back.get(), &at);
                s = std::move(back);
            }
        }
        Made t{TexturePtr(SDL_CreateTextureFromSurface(renderer_, s.get())), s->w, s->h, frame_};
        it = texts_.emplace(key, std::move(t)).first;
    }
    it->second.used = frame_;
    return &it->second;
}

FittedText SdlRenderer::fit(const std::string& text, float boxW, float boxH, int px) {
    const FitKey key{text, px, static_cast<int>(boxW), static_cast<int>(boxH)};
    auto it = fitted_.find(key);
    if (it != fitted_.end()) return it->second;
    if (fitted_.size() > 4096) fitted_.clear();
    TextMeasure m{[this](const std::string& line, int size) {
                      int w = 0, h = 0;
                      if (TTF_Font* f = font(size)) TTF_SizeUTF8(f, line.c_str(), &w, &h);
                      return w;
                  },
                  [this](int size) {
                      TTF_Font* f = font(size);
                      return f ? TTF_FontHeight(f) : size;
                  }};
    return fitted_.emplace(key, fitText(text, boxW, boxH, px, m)).first->second;
}

FittedText SdlRenderer::layoutOf(const DrawItem& d, const Viewport& v) {
    const int asked = std::max(4, static_cast<int>(std::lround(d.fontSize * v.scale())));
    const Vec2 box = d.size * v.scale();
    // A label fits its box, wrapped or smaller; a field being typed in stays one line.
    if (d.alignLeft || d.caret || d.text.empty())
        return FittedText{asked, {d.text}, 0, asked, true};
    // A little air at the sides, so that a label in a framed sign keeps off the frame; a
    // label that needs it all takes the whole box.
    FittedText f = fit(d.text, box.x * kLabelWidthShare, box.y, asked);
    if (!f.fits) f = fit(d.text, box.x, box.y, asked);
    return f;
}

void SdlRenderer::text(const DrawItem& d, const Viewport& v) {
    const int asked = std::max(4, static_cast<int>(std::lround(d.fontSize * v.scale())));
    const Vec2 centre = v.pixelOf(d.centre);
    const Vec2 box = d.size * v.scale();
    float x = d.alignLeft ? centre.x - box.x / 2 : centre.x;
    float w = 0, h = static_cast<float>(asked);
    const FittedText f = layoutOf(d, v);
    const float lineH =
        f.lines.size() > 1 ? static_cast<float>(f.height) / static_cast<float>(f.lines.size()) : 0;
    float top = centre.y - lineH * static_cast<float>(f.lines.size() - 1) / 2;
    for (const std::string& text : f.lines) {
        if (text.empty()) continue;
        const Made* made = line(text, f.pixels, d.color, d.outline);
        if (!made) return;
        w = static_cast<float>(made->w);
        h = static_cast<float>(made->h);
        const float left = d.alignLeft ? x : x - w / 2;
        SDL_Texture* tex = made->texture.get();
        if (d.outline.a > 0) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, byte(d.color.a));
        } else {
            SDL_SetTextureColorMod(tex, byte(d.color.r), byte(d.color.g), byte(d.color.b));
            SDL_SetTextureAlphaMod(tex, byte(d.color.a));
        }
        SDL_FRect dst{left, top - h / 2, w, h};
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        top += lineH;
    }
    if (d.caret) {
        SDL_SetRenderDrawColor(renderer_, byte(d.color.r), byte(d.color.g), byte(d.color.b), 255);
        SDL_FRect caret{x + w + 2, centre.y - h * 0.4f, std::max(2.0f, h * 0.08f), h * 0.8f};
        SDL_RenderFillRectF(renderer_, &caret);
    }
}

void SdlRenderer::draw(const std::vector<DrawItem>& items, const Viewport& v,
                       const ScreenEffects& fx) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &tw, &th);
    if (v.x > 0 || v.y > 0 || v.w < static_cast<float>(tw) || v.h < static_cast<float>(th)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the bars
        SDL_RenderClear(renderer_);
    }
    const SDL_Rect clip{static_cast<int>(v.x), static_cast<int>(v.y),
                        static_cast<int>(std::lround(v.w)), static_cast<int>(std::lround(v.h))};
    // The effects change the world picture (with its backdrop, see worldPictureEnd) and leave
    // the HUD crisp over it, as a player expects of a camera's effects: the health bar and
    // the buttons keep their colours and shapes whatever the scene does to its picture.
    const std::size_t end = fx.any() ? worldPictureEnd(items) : 0;
    SDL_Texture* world = fx.any() && effects_.needsWorldTexture(fx)
                             ? effects_.worldTexture(clip.w, clip.h)
                             : nullptr;
    Viewport at = v;
    SDL_Rect area = clip;
    if (world && SDL_SetRenderTarget(renderer_, world) == 0) {
        at.x -= static_cast<float>(clip.x);
        at.y -= static_cast<float>(clip.y);
        area = {0, 0, clip.w, clip.h};
    } else {
        world = nullptr;
    }
    SDL_SetRenderDrawColor(renderer_, byte(background.r), byte(background.g), byte(background.b),
                           255);
    SDL_RenderFillRect(renderer_, &area);
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    auto draw = [&](const DrawItem& d, const Viewport& in) {
        if (d.kind == DrawItem::Kind::Text)
            text(d, in);
        else
            quad(d, in);
    };
    for (std::size_t i = 0; i < end; ++i) {
        if (items[i].ui && fx.zooms()) {
            // A backdrop zooms with the world's view.
            DrawItem z = items[i];
            z.centre *= fx.lensScale;
            z.size *= fx.lensScale;
            draw(z, at);
        } else {
            draw(items[i], at);
        }
    }
    if (world) SDL_SetRenderTarget(renderer_, nullptr);
    if (fx.any()) effects_.apply(fx, clip, world);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = end; i < items.size(); ++i) draw(items[i], v);
    dropUnused(pictures_, frame_);
    dropUnused(texts_, frame_);
    if (frame_ % 600 == 0) fitted_.clear();
}

}  // namespace mx

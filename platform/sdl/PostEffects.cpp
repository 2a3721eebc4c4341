// The screen effects on a software target's pixels, or with the renderer's blending.
#include "platform/sdl/PostEffects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mx {

namespace {

// Applies colour fringing, grading and a vignette to an area of the finished picture, in that
// order, by one of two routes. When the target is a software surface of a suitable layout, its
// pixels are changed in a single pass by a loop specialised for the effects that are on. Otherwise
// the renderer's blend modes produce the effects, and fringing then needs the world drawn into a
// texture first. Both routes share the vignette mask, which is kept until its strength, smoothness
// or size changes.
Uint8 byte(float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Full strength is 256, not 255, so multiplying and shifting right by 8 leaves a value unchanged:
// 200 * 256 >> 8 is 200.
int share(float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 256)); }

// A rectangle of `area`'s centre, `k` times its size.
SDL_Rect scaled(const SDL_Rect& area, float k) {
    // An area of 100 by 100 at the origin with k = 1.1 becomes 110 by 110 at -5, -5, keeping its
    // centre.
    const float w = static_cast<float>(area.w) * k, h = static_cast<float>(area.h) * k;
    const float x = static_cast<float>(area.x) + static_cast<float>(area.w) / 2 - w / 2;
    const float y = static_cast<float>(area.y) + static_cast<float>(area.h) / 2 - h / 2;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
            static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

// For each of `n` pixels across, the pixel of the picture zoomed by `k` about the middle that
// lands on it; -1 where that falls outside the picture.
std::vector<int> zoomMap(int n, float k) {
    std::vector<int> m(static_cast<std::size_t>(n));
    const float half = static_cast<float>(n) / 2;
    for (int i = 0; i < n; ++i) {
        // Works from pixel centres, hence the half. Four pixels with k = 2 map to 1, 1, 2, 2; with
        // k = 0.5 they map to -1, 1, 3, -1. A k of 1 or more never leaves the picture.
        const int s =
            static_cast<int>(std::floor((static_cast<float>(i) + 0.5f - half) / k + half));
        m[static_cast<std::size_t>(i)] = s >= 0 && s < n ? s : -1;
    }
    return m;
}

// What one pass needs. The surface's rows are `pitch` apart, while the copy and the mask are
// packed in rows of `w`.
struct Pass {
    Uint32* pixels;
    int pitch, w, h;  // pitch in pixels
    // Aberration: where red and blue come from (rows and columns of `copy`), or null.
    const Uint32* copy = nullptr;
    std::vector<int> redX, redY, blueX, blueY;
    int gr = 256, gg = 256, gb = 256;  // grading, of 256
    const std::uint8_t* mask = nullptr;
    int vr = 0, vg = 0, vb = 0;  // vignette colour
};

// One pass over the picture, the effects that are on and where red and blue sit in a pixel
// (`Rs`, `Bs`: their shifts; green is at 8) chosen at compile time.
template <bool Fringe, bool Grade, bool Vignette, int Rs, int Bs>
void run(const Pass& p) {
    // Covers the three colour channels; the remaining bits of a pixel are carried over untouched.
    constexpr Uint32 kRgb = (255u << Rs) | (255u << 8) | (255u << Bs);
    const auto w = static_cast<std::size_t>(p.w);
    for (int y = 0; y < p.h; ++y) {
        Uint32* out = p.pixels + static_cast<std::ptrdiff_t>(y) * p.pitch;
        const Uint32* red = nullptr;
        const Uint32* blue = nullptr;
        if constexpr (Fringe) {
            // Reads come from the copy because this loop overwrites the picture as it goes. Red's
            // maps come from an enlarging zoom and hold no -1, so they need no check.
            red = p.copy + static_cast<std::size_t>(p.redY[static_cast<std::size_t>(y)]) * w;
            const int by = p.blueY[static_cast<std::size_t>(y)];
            // A row outside the shrunken blue picture leaves the pointer null, and those pixels
            // keep their own blue.
            if (by >= 0) blue = p.copy + static_cast<std::size_t>(by) * w;
        }
        const std::uint8_t* mask = Vignette ? p.mask + static_cast<std::size_t>(y) * w : nullptr;
        for (std::size_t x = 0; x < w; ++x) {
            const Uint32 px = out[x];
            int r = static_cast<int>((px >> Rs) & 255), g = static_cast<int>((px >> 8) & 255),
                b = static_cast<int>((px >> Bs) & 255);
            if constexpr (Fringe) {
                r = static_cast<int>((red[static_cast<std::size_t>(p.redX[x])] >> Rs) & 255);
                if (blue && p.blueX[x] >= 0)
                    b = static_cast<int>((blue[static_cast<std::size_t>(p.blueX[x])] >> Bs) & 255);
            }
            if constexpr (Grade) {
                r = (r * p.gr) >> 8;
                g = (g * p.gg) >> 8;
                b = (b * p.gb) >> 8;
            }
            if constexpr (Vignette) {
                // Adding the top bit stretches 0..255 to 0..256: 127 stays 127, 128 becomes 129
                // and 255 becomes 256. The two weights sum to 256, so the results stay within a
                // byte.
                const int a = mask[x] + (mask[x] >> 7), keep = 256 - a;  // 255 is all
                r = (r * keep + p.vr * a) >> 8;
                g = (g * keep + p.vg * a) >> 8;
                b = (b * keep + p.vb * a) >> 8;
            }
            out[x] = (px & ~kRgb) | static_cast<Uint32>(r << Rs) | static_cast<Uint32>(g << 8) |
                     static_cast<Uint32>(b << Bs);
        }
    }
}

using Run = void (*)(const Pass&);

// Indexed by fringe 4, grade 2 and vignette 1 added together, so the order of entries matters: 5
// is fringe with vignette.
template <int Rs, int Bs>
constexpr Run kRuns[8] = {run<false, false, false, Rs, Bs>, run<false, false, true, Rs, Bs>,
                          run<false, true, false, Rs, Bs>,  run<false, true, true, Rs, Bs>,
                          run<true, false, false, Rs, Bs>,  run<true, false, true, Rs, Bs>,
                          run<true, true, false, Rs, Bs>,   run<true, true, true, Rs, Bs>};

}  // namespace

PostEffects::PostEffects(SDL_Renderer* renderer, SDL_Surface* pixels)
    : renderer_(renderer), pixels_(pixels) {
    // Only 32-bit pixels with green in the middle (RGBA and BGRA kinds) are changed directly.
    if (pixels_) {
        const SDL_PixelFormat& f = *pixels_->format;
        const bool rb = (f.Rshift == 0 && f.Bshift == 16) || (f.Rshift == 16 && f.Bshift == 0);
        // Any other layout, or a surface that has to be locked before access, drops the pointer,
        // which sends all effects through the renderer.
        if (f.BytesPerPixel != 4 || f.Gshift != 8 || !rb || SDL_MUSTLOCK(pixels_))
            pixels_ = nullptr;
    }
}

bool PostEffects::needsWorldTexture(const ScreenEffects& fx) const {
    // Direct pixel access makes its own copy for the fringe; only the renderer route has to zoom a
    // separate texture.
    return !pixels_ && fx.aberration > 0;
}

SDL_Texture* PostEffects::worldTexture(int w, int h) {
    if (!SDL_RenderTargetSupported(renderer_) || w <= 0 || h <= 0) return nullptr;
    // Reused while the size stays the same. The texture remains owned here, and asking for another
    // size destroys the earlier one.
    if (!world_ || worldW_ != w || worldH_ != h) {
        world_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
        worldW_ = w;
        worldH_ = h;
    }
    return world_.get();
}

const std::vector<std::uint8_t>& PostEffects::vignetteMask(const ScreenEffects& fx, int w, int h) {
    const MaskKey key{fx.vignette, fx.vignetteSmoothness, w, h};
    // The colour isn't part of the key, since the mask holds only strengths. The returned
    // reference is to shared storage that a call with another key overwrites.
    if (key == maskKey_) return mask_;
    maskKey_ = key;
    mask_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    // The mask is the same in each quarter: worked out for one, mirrored into the others.
    for (int y = 0; y < (h + 1) / 2; ++y)
        for (int x = 0; x < (w + 1) / 2; ++x) {
            // The pixel's centre in -1..1 coordinates with y upwards: in a width of 4, column 0
            // lies at -0.75. For odd sizes the middle row or column is included and mirrors onto
            // itself.
            const Vec2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1,
                         1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2};
            const Uint8 a = byte(fx.vignetteAt(p));
            for (const int yy : {y, h - 1 - y})
                for (const int xx : {x, w - 1 - x})
                    mask_[static_cast<std::size_t>(yy) * static_cast<std::size_t>(w) +
                          static_cast<std::size_t>(xx)] = a;
        }
    return mask_;
}

void PostEffects::apply(const ScreenEffects& fx, const SDL_Rect& area, SDL_Texture* world) {
    if (area.w <= 0 || area.h <= 0) return;
    if (pixels_)
        applyToPixels(fx, area);
    else
        applyWithRenderer(fx, area, world);
}

void PostEffects::applyToPixels(const ScreenEffects& fx, const SDL_Rect& area) {
    SDL_RenderFlush(renderer_);  // what was drawn so far reaches the pixels
    SDL_Rect a = area;
    const SDL_Rect all{0, 0, pixels_->w, pixels_->h};
    // Only the part inside the surface is touched, which keeps the pass from writing beyond its
    // pixels.
    if (!SDL_IntersectRect(&area, &all, &a)) return;
    Pass p;
    // SDL gives the pitch in bytes, and a row may be longer than the visible width.
    p.pitch = pixels_->pitch / 4;
    p.pixels = static_cast<Uint32*>(pixels_->pixels) + a.y * p.pitch + a.x;
    p.w = a.w;
    p.h = a.h;
    const bool fringe = fx.fringe() > 0, grade = fx.grades(), vignette = fx.vignette > 0;
    if (fringe) {
        const auto row = static_cast<std::size_t>(a.w);
        copy_.resize(row * static_cast<std::size_t>(a.h));
        // Copied row by row, as the area's rows are not adjacent in the surface.
        for (int y = 0; y < a.h; ++y)
            std::memcpy(copy_.data() + static_cast<std::size_t>(y) * row,
                        p.pixels + static_cast<std::ptrdiff_t>(y) * p.pitch, row * 4);
        p.copy = copy_.data();
        // Red is enlarged and blue shrunk by the same factor while green stays put: a fringe of
        // 0.02 gives 1.02 for red and 1 / 1.02 for blue.
        const float k = 1 + fx.fringe();
        p.redX = zoomMap(a.w, k);
        p.redY = zoomMap(a.h, k);
        p.blueX = zoomMap(a.w, 1 / k);
        p.blueY = zoomMap(a.h, 1 / k);
    }
    if (grade) {
        const Color c = fx.grade();
        p.gr = share(c.r);
        p.gg = share(c.g);
        p.gb = share(c.b);
    }
    if (vignette) {
        p.mask = vignetteMask(fx, a.w, a.h).data();
        p.vr = byte(fx.vignetteColor.r);
        p.vg = byte(fx.vignetteColor.g);
        p.vb = byte(fx.vignetteColor.b);
    }
    // The constructor admitted only two channel orders, so red's shift alone tells which table
    // fits.
    const int which = (fringe ? 4 : 0) + (grade ? 2 : 0) + (vignette ? 1 : 0);
    (pixels_->format->Rshift == 0 ? kRuns<0, 16> : kRuns<16, 0>)[which](p);
}

void PostEffects::applyWithRenderer(const ScreenEffects& fx, const SDL_Rect& area,
                                    SDL_Texture* world) {
    // The enlarged red copy is bigger than the area; the clip keeps its edges from spilling
    // outside.
    SDL_RenderSetClipRect(renderer_, &area);
    auto fill = [&](const SDL_Rect& r, Uint8 red, Uint8 green, Uint8 blue) {
        // This mode multiplies what is there by the colour: 255 keeps a channel and 0 clears it.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
        SDL_SetRenderDrawColor(renderer_, red, green, blue, 255);
        SDL_RenderFillRect(renderer_, &r);
    };
    // Without a texture, only grading and the vignette are laid over what the target already
    // shows.
    if (world) {
        SDL_SetTextureColorMod(world, 255, 255, 255);
        SDL_SetTextureBlendMode(world, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, world, nullptr, &area);
        if (fx.fringe() > 0) {
            // Red and blue cleared (blue only where its zoomed-out copy reaches), then added
            // back from the zoomed copies.
            const float k = 1 + fx.fringe();
            const SDL_Rect outer = scaled(area, k), inner = scaled(area, 1 / k);
            fill(area, 0, 255, 255);
            // Outside the inner rectangle blue is left as it was, matching the -1 entries on the
            // pixel route.
            fill(inner, 255, 255, 0);
            // Each copy is tinted to a single channel, so adding it fills just the channel cleared
            // above. Clearing has to come first, or the old and new values would add up.
            SDL_SetTextureBlendMode(world, SDL_BLENDMODE_ADD);
            SDL_SetTextureColorMod(world, 255, 0, 0);
            SDL_RenderCopy(renderer_, world, nullptr, &outer);
            SDL_SetTextureColorMod(world, 0, 0, 255);
            SDL_RenderCopy(renderer_, world, nullptr, &inner);
            SDL_SetTextureColorMod(world, 255, 255, 255);
        }
    }
    if (fx.grades()) {
        const Color c = fx.grade();
        fill(area, byte(c.r), byte(c.g), byte(c.b));
    }
    if (fx.vignette > 0) {
        const MaskKey key{fx.vignette, fx.vignetteSmoothness, area.w, area.h};
        // The texture has the colour baked in, so unlike the mask it must also be rebuilt when the
        // colour changes.
        if (!vignette_ || !(key == vignetteKey_) || !(fx.vignetteColor == vignetteColor_)) {
            const auto& mask = vignetteMask(fx, area.w, area.h);
            SurfacePtr s(
                SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32));
            if (s) {
                const Uint8 r = byte(fx.vignetteColor.r), g = byte(fx.vignetteColor.g),
                            b = byte(fx.vignetteColor.b);
                for (int y = 0; y < area.h; ++y) {
                    auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch;
                    for (int x = 0; x < area.w; ++x, px += 4) {
                        px[0] = r;
                        px[1] = g;
                        px[2] = b;
                        // The colour is the same everywhere and the mask is its alpha, so blending
                        // moves the picture towards that colour by the mask's strength.
                        px[3] = mask[static_cast<std::size_t>(y * area.w + x)];
                    }
                }
                vignette_.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
                SDL_SetTextureBlendMode(vignette_.get(), SDL_BLENDMODE_BLEND);
            }
            vignetteKey_ = key;
            vignetteColor_ = fx.vignetteColor;
        }
        if (vignette_) SDL_RenderCopy(renderer_, vignette_.get(), nullptr, &area);
    }
    // The fills leave the multiplying mode set; ordinary blending is put back for whatever is
    // drawn next.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace mx

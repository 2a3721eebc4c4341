// Drawing a whole level into one picture: the world as the draw list shows it, seen from far
// enough for the level's whole width, then its zones and names drawn over it directly.
#include "platform/sdl/Overview.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

#include "core/Engine.h"
#include "core/media/Screen.h"
#include "core/object/EngineComponents.h"
#include "core/object/Transform.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/Collider.h"
#include "core/render/DrawList.h"
#include "core/render/View.h"
#include "core/services/OutputFile.h"
#include "core/ui/Widgets.h"
#include "platform/sdl/OffscreenScreen.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/Viewport.h"

namespace mx {
namespace {

struct Box {
    float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();
    [[nodiscard]] bool empty() const { return x0 > x1 || y0 > y1; }
    void add(Vec2 c, Vec2 half) {
        x0 = std::min(x0, c.x - half.x);
        x1 = std::max(x1, c.x + half.x);
        y0 = std::min(y0, c.y - half.y);
        y1 = std::max(y1, c.y + half.y);
    }
};

SceneObject& rootOf(SceneObject& o) {
    Transform* t = &o.transform();
    while (t->parent()) t = t->parent();
    return t->object();
}

Vec2 flat(const Vec3& v) { return {v.x, v.y}; }

/// The world rectangle of a box collider (its object's turn left out: the zones are upright).
void boxOf(const SceneObject& o, const BoxCollider& b, Vec2& centre, Vec2& half) {
    const Vec3 s = o.transform().lossyScale();
    const Vec2 k{std::abs(s.x), std::abs(s.y)};
    centre = flat(o.transform().toWorld({b.offset().x, b.offset().y, 0}));
    half = b.size() * k * 0.5f;
}

bool hasBehaviour(const SceneObject& o) {
    for (const auto& c : o.components())
        if (c && c->kind() == ComponentKind::Behaviour) return true;
    return false;
}

bool hasCollider(const SceneObject& o) { return o.get<Collider>() != nullptr; }

/// Where a name goes: the object's place, or the middle of its first box collider when the
/// object shows no picture (the ground and the walls sit at the origin with offset boxes).
Vec2 anchorOf(const SceneObject& o) {
    if (!o.get<SpriteRenderer>())
        if (const auto* b = o.get<BoxCollider>()) {
            Vec2 c, h;
            boxOf(o, *b, c, h);
            return c;
        }
    return flat(o.transform().position());
}

/// Placed in the world: it shows something there, touches something there, or stands
/// somewhere other than its parent's origin.
bool placed(const SceneObject& o) {
    return o.get<SpriteRenderer>() || hasCollider(o) || o.get<Image>() || o.get<Text>() ||
           o.transform().localPosition() != Vec3{0, 0, 0};
}

/// World units a child must stand from its parent to be named on its own.
constexpr float kApart = 0.5f;

struct Label {
    std::string text;
    Vec2 anchor;  // world
    bool live = true;
};

struct Rect {
    float x, y, w, h;
    [[nodiscard]] bool overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

void fill(SDL_Renderer* r, const Rect& q, SDL_Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    const SDL_FRect f{q.x, q.y, q.w, q.h};
    SDL_RenderFillRectF(r, &f);
}

void outline(SDL_Renderer* r, const Rect& q, SDL_Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    const SDL_FRect f{q.x, q.y, q.w, q.h};
    SDL_RenderDrawRectF(r, &f);
}

/// A line of text with its top left at (x, y); returns its width.
float write(SDL_Renderer* r, TTF_Font* font, const std::string& s, float x, float y, SDL_Color c) {
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, s.c_str(), c));
    if (!surface) return 0;
    TexturePtr tex(SDL_CreateTextureFromSurface(r, surface.get()));
    const SDL_FRect dst{x, y, static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (tex) SDL_RenderCopyF(r, tex.get(), nullptr, &dst);
    return dst.w;
}

/// One strip of the level, `area` (x0, y0, x1, y1 in world units) at `ppu` pixels a unit,
/// drawn on `r` (a software renderer on `pixels`): the world, then its zones and names.
void drawStrip(Engine& engine, SDL_Renderer* r, SDL_Surface* pixels, const Box& area, float ppu,
               const std::vector<std::pair<Rect, bool>>& zones, const std::vector<Label>& labels,
               TTF_Font* font) {
    const float width = area.x1 - area.x0, height = area.y1 - area.y0;
    int stripPx = 0, worldPx = 0;
    SDL_GetRendererOutputSize(r, &stripPx, &worldPx);
    {
        // The canvas spans the strip's width (or more, for a strip higher than 16:9).
        const float span = std::max(width, height * kCanvasWidth / kCanvasHeight);
        WorldView view;
        view.centre = {(area.x0 + area.x1) / 2, (area.y0 + area.y1) / 2};
        view.halfHeight = span * kCanvasHeight / (2 * kCanvasWidth);
        Viewport v;
        v.w = span * ppu;
        v.h = v.w * kCanvasHeight / kCanvasWidth;
        v.x = (static_cast<float>(stripPx) - v.w) / 2;
        v.y = (static_cast<float>(worldPx) - v.h) / 2;
        std::vector<DrawItem> items = buildDrawList(engine, view);
        items.erase(
            std::remove_if(items.begin(), items.end(), [](const DrawItem& d) { return d.ui; }),
            items.end());
        SdlRenderer drawer(r, pixels);
        drawer.draw(items, v);
    }
    auto px = [&](Vec2 w) { return Vec2{(w.x - area.x0) * ppu, (area.y1 - w.y) * ppu}; };
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // Zones: sensors tinted, solid boxes outlined.
    for (const auto& [z, sensor] : zones) {
        if (z.x > area.x1 || z.x + z.w < area.x0) continue;
        const Vec2 tl = px({z.x, z.y + z.h});
        const Rect q{tl.x, tl.y, z.w * ppu, z.h * ppu};
        if (sensor) {
            fill(r, q, {255, 200, 0, 38});
            outline(r, q, {230, 140, 0, 170});
        } else {
            outline(r, q, {20, 40, 140, 150});
        }
    }
    // Names of the objects in the strip, each in the first free row above or below it.
    std::vector<Rect> taken;
    for (const Label& l : labels) {
        if (l.anchor.x < area.x0 || l.anchor.x >= area.x1) continue;
        int tw = 0, th = 0;
        TTF_SizeUTF8(font, l.text.c_str(), &tw, &th);
        const Vec2 a = px(l.anchor);
        Rect box{a.x - static_cast<float>(tw) / 2 - 3, a.y - static_cast<float>(th) / 2 - 1,
                 static_cast<float>(tw) + 6, static_cast<float>(th) + 2};
        box.x = std::clamp(box.x, 0.0f, std::max(0.0f, static_cast<float>(stripPx) - box.w));
        const float step = box.h + 2;
        for (int k = 0; k < 24; ++k) {
            const int row = (k + 1) / 2 * (k % 2 ? -1 : 1);  // 0, -1, 1, -2, 2, ...
            Rect at = box;
            at.y += static_cast<float>(row) * step;
            at.y = std::clamp(at.y, 0.0f, std::max(0.0f, static_cast<float>(worldPx) - at.h));
            const bool free = std::none_of(taken.begin(), taken.end(),
                                           [&](const Rect& t) { return t.overlaps(at); });
            if (free || k == 23) {
                box = at;
                break;
            }
        }
        taken.push_back(box);
        SDL_SetRenderDrawColor(r, 20, 20, 30, 200);
        SDL_RenderDrawLineF(r, a.x, a.y, box.x + box.w / 2, box.y + box.h / 2);
        fill(r, {a.x - 2, a.y - 2, 4, 4}, {230, 40, 40, 255});
        fill(r, box, {20, 20, 30, 185});
        write(r, font, l.text, box.x + 3, box.y + 1,
              l.live ? SDL_Color{255, 255, 255, 255} : SDL_Color{160, 160, 170, 255});
    }
}

}  // namespace

bool writeOverview(Engine& engine, ImageEncoder& encoder, const std::string& file,
                   std::string& error, const OverviewOptions& options) {
    // What the level holds, and how far it reaches.
    Box bounds;
    std::vector<Label> labels;
    std::vector<std::string> unplaced;
    std::vector<std::pair<Rect, bool>> zones;  // world rectangles (x, y bottom left), sensor
    for (SceneObject* o : engine.objects()) {
        SceneObject& root = rootOf(*o);
        if (root.layer() == kUiLayer) continue;  // the screen's canvas
        const bool isRoot = &root == o;
        if (o->activeInTree()) {
            if (const auto* r = o->get<SpriteRenderer>(); r && r->isLive() && r->sprite) {
                const Vec3 s = o->transform().lossyScale();
                bounds.add(
                    flat(o->transform().position()),
                    Vec2(r->sprite->width * std::abs(s.x), r->sprite->height * std::abs(s.y)) /
                        (2 * kPixelsPerUnit));
            }
            for (const BoxCollider* b : o->getAll<BoxCollider>()) {
                if (!b->isLive()) continue;
                Vec2 c, h;
                boxOf(*o, *b, c, h);
                bounds.add(c, h);
                zones.push_back({{c.x - h.x, c.y - h.y, 2 * h.x, 2 * h.y}, b->sensor()});
            }
        }
        if (!isRoot && root.tag() == "Player") continue;  // the player's own parts
        // Below a root, only what does something and stands apart: a part at its parent's
        // place (a hit area, a sign) is its parent's.
        const bool named = isRoot || ((hasBehaviour(*o) || hasCollider(*o)) &&
                                      glm::length(flat(o->transform().localPosition())) >= kApart);
        if (!named) continue;
        if (placed(*o))
            labels.push_back({o->name(), anchorOf(*o), o->activeInTree()});
        else if (hasBehaviour(*o))
            unplaced.push_back(o->path());
    }
    if (bounds.empty()) {
        error = "the scene shows nothing in the world";
        return false;
    }
    constexpr float kMargin = 1;
    bounds.x0 -= kMargin;
    bounds.x1 += kMargin;
    bounds.y0 -= kMargin;
    bounds.y1 += kMargin;
    const float width = bounds.x1 - bounds.x0;
    const float height = bounds.y1 - bounds.y0;
    // A long level is cut into strips of kStripUnits, one under the other, left to right.
    const float stripUnits = std::min(width, OverviewOptions::kStripUnits);
    const int strips = static_cast<int>(std::ceil(width / stripUnits - 1e-4f));
    const float ppu = std::min(options.pixelsPerUnit,
                               static_cast<float>(OverviewOptions::kMaxWidth) / stripUnits);
    const int stripPx = static_cast<int>(std::ceil(stripUnits * ppu));
    const int worldPx = static_cast<int>(std::ceil(height * ppu));

    // Letters for the names and the list of unplaced objects.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("no text: ") + TTF_GetError();
        return false;
    }
    FontPtr font(TTF_OpenFont(defaultFontFile().c_str(), options.labelPixels));
    if (!font) {
        error = std::string("no font: ") + TTF_GetError();
        return false;
    }
    const int lineH = TTF_FontLineSkip(font.get());
    const int headPx = lineH + 6;  // each strip's heading: the stretch of x it shows
    std::vector<std::string> legend;
    if (!unplaced.empty()) {
        std::string line = "Not placed in the world:";
        for (const std::string& n : unplaced) {
            int w = 0;
            TTF_SizeUTF8(font.get(), (line + " " + n + ",").c_str(), &w, nullptr);
            if (w > stripPx - 20) {
                legend.push_back(line);
                line = "   ";
            }
            line += " " + n + ",";
        }
        line.pop_back();
        legend.push_back(line);
    }
    const int legendPx = legend.empty() ? 0 : static_cast<int>(legend.size()) * lineH + 12;
    const int rowPx = headPx + worldPx;

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, stripPx, strips * rowPx + legendPx, 32,
                                                      SDL_PIXELFORMAT_RGBA32));
    RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        error = std::string("cannot make the picture: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* r = renderer.get();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    fill(r, {0, 0, static_cast<float>(stripPx), static_cast<float>(strips * rowPx + legendPx)},
         {20, 20, 30, 255});
    std::sort(labels.begin(), labels.end(),
              [](const Label& a, const Label& b) { return a.anchor.x < b.anchor.x; });
    for (int i = 0; i < strips; ++i) {
        const float sx0 = bounds.x0 + static_cast<float>(i) * stripUnits;
        const float sx1 = sx0 + stripUnits;
        SurfacePtr strip(
            SDL_CreateRGBSurfaceWithFormat(0, stripPx, worldPx, 32, SDL_PIXELFORMAT_RGBA32));
        RendererPtr sr(strip ? SDL_CreateSoftwareRenderer(strip.get()) : nullptr);
        if (!sr) {
            error = std::string("cannot make the picture: ") + SDL_GetError();
            return false;
        }
        drawStrip(engine, sr.get(), strip.get(), {sx0, bounds.y0, sx1, bounds.y1}, ppu, zones,
                  labels, font.get());
        SDL_RenderPresent(sr.get());
        SDL_Rect to{0, i * rowPx + headPx, stripPx, worldPx};
        SDL_BlitSurface(strip.get(), nullptr, surface.get(), &to);
        char head[96];
        std::snprintf(head, sizeof head, "x %.0f to %.0f", static_cast<double>(sx0),
                      static_cast<double>(sx1));
        write(r, font.get(), head, 10, static_cast<float>(i * rowPx + 3), {230, 230, 240, 255});
    }
    for (std::size_t i = 0; i < legend.size(); ++i)
        write(r, font.get(), legend[i], 10,
              static_cast<float>(strips * rowPx + 6 + static_cast<int>(i) * lineH),
              {230, 230, 240, 255});
    SDL_RenderPresent(r);

    const Picture picture = readPicture(r);
    if (picture.empty()) {
        error = std::string("cannot read the picture: ") + SDL_GetError();
        return false;
    }
    const std::vector<std::uint8_t> png = encoder.encodePng(picture, false);
    if (png.empty()) {
        error = "cannot encode the picture as PNG";
        return false;
    }
    // Named on the command line: written into the file itself, like every output of a run.
    error = writeOutputFile(file, std::string(png.begin(), png.end()));
    return error.empty();
}

}  // namespace mx

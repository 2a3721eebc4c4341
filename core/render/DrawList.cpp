// Reading the draw list from the scene's objects.
#include "core/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/media/Animator.h"
#include "core/media/ParticleSystem.h"
#include "core/object/Transform.h"
#include "core/render/ParallaxLayer.h"
#include "core/ui/CountUp.h"
#include "core/ui/Pulse.h"
#include "core/ui/UiFocus.h"
#include "core/ui/Widgets.h"

namespace mx {

Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

namespace {

constexpr float kDegrees = 57.29577951308232f;

// Canvas units per world unit on a canvas that sits in the world (as sprite pixels).
constexpr float kWorldCanvasScale = kPixelsPerUnit;

// `c` brightened `k` of the way to white, its alpha as it was.
Color lighten(Color c, float k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

// A widget swelling or shrinking about a point (a hovered or held button, a pulse), with
// everything drawn for it and its children.
struct Zoom {
    Vec2 centre;
    float scale;
};

struct Builder {
    const WorldView& view;
    const UiState& ui;
    std::vector<DrawItem> world, canvas, worldCanvas;
    std::vector<int> order;  // sorting order of each world item
    // The object being visited belongs to a canvas in the world (its root is not on the UI
    // layer): its widgets' rects are placed from the object's transform.
    const SceneObject* worldAnchor = nullptr;
    std::vector<Zoom> zooms{};  // of the objects being visited, outermost first

    // A button's look now: its state's tint (or lightening) and scale.
    struct Look {
        Color tint{1, 1, 1, 1};
        float lighten = 0;
        float scale = 1;
    };
    [[nodiscard]] Look lookOf(const SceneObject& o) const {
        Look l;
        if (const auto* b = o.get<Button>(); b && b->isLive()) {
            if (!b->interactable) {
                l.tint = b->disabledTint;
            } else if (ui.pressed == o.id()) {
                l.tint = b->pressedTint;
                l.scale = b->pressedScale;
            } else if (ui.hovered == o.id()) {
                l.lighten = b->hoverLighten;
                l.scale = b->hoverScale;
            }
        }
        if (const auto* p = o.get<Pulse>(); p && p->isLive()) {
            l.lighten = 1 - (1 - l.lighten) * (1 - p->brightening());
            l.scale *= p->scale();
        }
        return l;
    }

    // Where a widget goes: the screen canvas, or placed in the world around its object.
    void place(DrawItem d) {
        for (auto z = zooms.rbegin(); z != zooms.rend(); ++z) {
            if (z->scale <= 0) return;  // shrunk to nothing: a sparkle at rest
            d.centre = z->centre + (d.centre - z->centre) * z->scale;
            d.size *= z->scale;
            d.fontSize *= z->scale;
        }
        if (!worldAnchor) {
            canvas.push_back(std::move(d));
            return;
        }
        const Transform& t = worldAnchor->transform();
        const Vec3 p =
            t.toWorld({d.centre.x / kWorldCanvasScale, d.centre.y / kWorldCanvasScale, 0});
        const Vec3 s = t.lossyScale();
        const float k = view.canvasPerUnit() / kWorldCanvasScale;
        d.centre = view.canvasFromWorld({p.x, p.y});
        d.size *= Vec2(std::abs(s.x), std::abs(s.y)) * k;
        d.fontSize *= std::abs(s.y) * k;
        d.ui = false;
        worldCanvas.push_back(std::move(d));
    }

    static DrawItem quad(const SceneObject& o, const glm::vec4& rect, Color color,
                         SpriteRef sprite) {
        DrawItem d;
        d.ui = true;
        d.object = o.id();
        d.centre = {rect.x, rect.y};
        d.size = {rect.z, rect.w};
        d.color = color;
        d.sprite = std::move(sprite);
        return d;
    }

    void sprite(const SceneObject& o, const SpriteRenderer& r) {
        if (!r.sprite) return;
        const Transform& t = o.transform();
        const Vec3 p = t.position();
        const Vec3 px = t.toWorld({1, 0, 0}) - p, py = t.toWorld({0, 1, 0}) - p;
        const float k = view.canvasPerUnit();
        Vec2 right = Vec2(px.x, px.y) * k, up = Vec2(py.x, py.y) * k;
        const float w = glm::length(right), h = glm::length(up);
        if (w <= 0 || h <= 0) return;
        // A turn of 180 degrees about y (the player facing left) or a negative x scale shows
        // the sprite mirrored: keep its angle from the unmirrored axis.
        const bool mirrored = right.x * up.y - right.y * up.x < 0;
        if (mirrored) right = -right;
        DrawItem d;
        d.object = o.id();
        d.centre = view.canvasFromWorld({p.x, p.y});
        d.size = {w * r.sprite->width / kPixelsPerUnit, h * r.sprite->height / kPixelsPerUnit};
        d.angle = std::atan2(right.y, right.x) * kDegrees;
        d.flipX = mirrored != r.flipX;
        d.color = r.color;
        d.sprite = r.sprite;
        // The pose of the character's animator (on the object or one it is part of): a flash,
        // a squash about the feet, a fade or blink, another frame.
        for (const Transform* a = &t; a; a = a->parent())
            if (const auto* animator = a->object().get<Animator>()) {
                const AnimationPose pose = animator->pose();
                if (pose == AnimationPose{}) break;
                d.color = d.color * pose.tint;
                const Vec2 upward = up / h;
                const Vec2 feet = d.centre - upward * (d.size.y / 2);
                d.size *= pose.scale;
                d.centre = feet + upward * (d.size.y / 2);
                if (!pose.frame.empty())
                    if (SpriteRef frame = animator->engine().assets().sprite(pose.frame))
                        d.sprite = frame;
                break;
            }
        if (d.color.a <= 0) return;
        const auto* layer = o.get<ParallaxLayer>();
        if (layer && layer->isLive()) {
            parallax(std::move(d), *layer, {p.x, p.y}, r.sortingOrder);
            return;
        }
        push(std::move(d), r.sortingOrder);
    }

    // Out of view: not drawn.
    void push(DrawItem d, int sortingOrder) {
        const float reach = 0.5f * (d.size.x + d.size.y);
        if (std::abs(d.centre.x) - reach > kCanvasWidth / 2 ||
            std::abs(d.centre.y) - reach > kCanvasHeight / 2)
            return;
        world.push_back(std::move(d));
        order.push_back(sortingOrder);
    }

    // A background layer: placed as far along the view's movement across from its object's
    // position as it follows, then repeated side by side across the screen when asked.
    void parallax(DrawItem d, const ParallaxLayer& layer, Vec2 at, int sortingOrder) {
        const Vec2 placed{at.x + layer.follow * (view.centre.x - at.x), at.y};
        d.centre = view.canvasFromWorld(placed);
        if (!layer.repeat || d.size.x < 1) {
            push(std::move(d), sortingOrder);
            return;
        }
        // Copies one width apart, from the first that reaches the screen's left edge on.
        const float width = d.size.x;
        const float first = std::ceil((-kCanvasWidth / 2 - width / 2 - d.centre.x) / width);
        for (float k = first; d.centre.x + k * width - width / 2 < kCanvasWidth / 2; ++k) {
            DrawItem copy = d;
            copy.centre.x += k * width;
            push(std::move(copy), sortingOrder);
        }
    }

    // Each live particle as a small copy of its object's sprite (a spark, a bit of confetti),
    // turned and flipped as it is, fading as it ages when it fades. On the screen's canvas the
    // particles' units are canvas units and they are drawn in tree order with the widgets.
    void particles(const SceneObject& o, const ParticleSystem& ps) {
        const auto* r = o.get<SpriteRenderer>();
        const SpriteRef look = r ? r->sprite : nullptr;
        const bool onScreen = !worldAnchor && o.transform().root().object().layer() == kUiLayer;
        const float k = onScreen ? 1.0f : view.canvasPerUnit();
        Vec2 size = look ? Vec2(look->width, look->height) / kPixelsPerUnit : Vec2(0.08f, 0.08f);
        if (onScreen) size *= kPixelsPerUnit;
        if (ps.size.x > 0 || ps.size.y > 0) size = ps.size;
        size *= k;
        for (const auto& p : ps.particles()) {
            DrawItem d;
            d.ui = onScreen;
            d.object = o.id();
            d.centre = onScreen ? Vec2(p.position.x, p.position.y)
                                : view.canvasFromWorld({p.position.x, p.position.y});
            d.size = {size.x, size.y * p.flip};
            d.angle = p.angle;
            d.sprite = look;
            d.color = r ? r->color : Color{1, 0.9f, 0.5f, 1};
            if (p.color >= 0) d.color = ps.colors[static_cast<std::size_t>(p.color)];
            if (ps.fade && ps.lifetime > 0)
                d.color.a *= std::clamp(1 - p.age / ps.lifetime, 0.0f, 1.0f);
            if (onScreen) {
                place(std::move(d));
                continue;
            }
            world.push_back(std::move(d));
            order.push_back(r ? r->sortingOrder : 0);
        }
    }

    void image(const SceneObject& o, const Image& img, const Look& look) {
        const Color color = lighten(img.color() * look.tint, look.lighten);
        DrawItem d = quad(o, img.rect, color, img.sprite());
        const float fill = img.fillAmount();
        if (fill < 1) {
            // Filled from the left, as the health bars are.
            if (fill <= 0) return;
            d.centre.x -= d.size.x * (1 - fill) / 2;
            d.size.x *= fill;
            d.uv.z = fill;
        }
        place(std::move(d));
    }

    void slider(const SceneObject& o, const Slider& s, const glm::vec4& track) {
        const float span = s.maxValue - s.minValue;
        const float f = span > 0 ? (s.value() - s.minValue) / span : 0;
        DrawItem filled = quad(o, track, {1, 0.8f, 0.2f, 1}, nullptr);
        filled.size = {track.z * f, track.w * 0.5f};
        filled.centre.x = track.x - track.z / 2 + filled.size.x / 2;
        if (filled.size.x > 0) place(filled);
        const float knob = track.w * 1.4f;
        DrawItem handle = quad(o, {track.x - track.z / 2 + track.z * f, track.y, knob, knob},
                               {1, 1, 1, 1}, nullptr);
        place(std::move(handle));
    }

    void text(const SceneObject& o, const std::string& s, const glm::vec4& rect, Color color,
              float size, bool left, bool caret, Color outline = {0, 0, 0, 0}) {
        DrawItem d = quad(o, rect, color, nullptr);
        d.kind = DrawItem::Kind::Text;
        d.outline = outline;
        d.text = s;
        d.fontSize = size;
        d.alignLeft = left;
        d.caret = caret;
        if (d.text.empty() && !caret) return;
        place(std::move(d));
    }

    // Four bars around the focused widget's box, outside it, so nothing of the widget is hidden.
    void focusFrame(const SceneObject& o) {
        glm::vec4 box;
        if (!widgetBox(o, box)) return;
        const float t = kFocusThickness, g = kFocusGap;
        const float w = box.z + 2 * (g + t), h = box.w + 2 * (g + t);
        const glm::vec4 bars[] = {{box.x, box.y + (h - t) / 2, w, t},
                                  {box.x, box.y - (h - t) / 2, w, t},
                                  {box.x - (w - t) / 2, box.y, t, h},
                                  {box.x + (w - t) / 2, box.y, t, h}};
        for (const glm::vec4& b : bars) place(quad(o, b, kFocusColor, nullptr));
    }

    void visit(const SceneObject& o) {
        if (!o.activeInTree()) return;
        if (!o.transform().parent()) worldAnchor = o.layer() == kUiLayer ? nullptr : &o;
        const SceneObject* anchorBefore = worldAnchor;
        if (worldAnchor) worldAnchor = &o;
        const Look look = lookOf(o);
        const bool zoomed = look.scale != 1;
        if (zoomed) zooms.push_back({zoomCentre(o), look.scale});
        const Image* track = nullptr;
        for (const auto& c : o.components()) {
            if (!c || !c->isLive()) continue;
            if (const auto* r = dynamic_cast<const SpriteRenderer*>(c.get())) {
                // An effect's sprite is the look of its particles, not drawn on its own.
                if (!o.get<ParticleSystem>()) sprite(o, *r);
            } else if (const auto* ps = dynamic_cast<const ParticleSystem*>(c.get())) {
                particles(o, *ps);
            } else if (const auto* img = dynamic_cast<const Image*>(c.get())) {
                image(o, *img, look);
                if (!track) track = img;
            } else if (const auto* raw = dynamic_cast<const RawImage*>(c.get())) {
                if (!raw->texture) continue;
                DrawItem d = quad(o, raw->rect, raw->color, raw->texture);
                d.uv = raw->textureWindow;
                place(std::move(d));
            } else if (const auto* sl = dynamic_cast<const Slider*>(c.get())) {
                slider(o, *sl, track ? track->rect : glm::vec4{0, 0, 300, 30});
            } else if (const auto* t = dynamic_cast<const Text*>(c.get())) {
                const auto* count = o.get<CountUp>();
                text(o, count ? count->shown(t->text) : t->text, t->rect, t->color,
                     static_cast<float>(t->fontSize), false, false, t->outlineColor);
            } else if (const auto* in = dynamic_cast<const InputField*>(c.get())) {
                const bool editing = ui.focused == o.id();
                glm::vec4 box = in->rect;
                box.z -= 20;  // a margin inside the field
                text(o, editing ? ui.editing : in->text, box, {0.1f, 0.1f, 0.1f, 1},
                     in->rect.w * 0.6f, true, editing && ui.caretOn);
            }
        }
        if (ui.selected == o.id()) focusFrame(o);
        for (const Transform* child : o.transform().children()) visit(child->object());
        if (zoomed) zooms.pop_back();
        worldAnchor = anchorBefore;
    }

    // What a widget swells about: the centre of its Image, else of its Text.
    static Vec2 zoomCentre(const SceneObject& o) {
        if (const auto* img = o.get<Image>()) return {img->rect.x, img->rect.y};
        if (const auto* t = o.get<Text>()) return {t->rect.x, t->rect.y};
        return {0, 0};
    }
};

}  // namespace

std::vector<DrawItem> buildDrawList(Engine& engine, const WorldView& view, const UiState& ui) {
    Builder b{view, ui, {}, {}, {}, {}};
    for (const SceneObject* root : engine.roots()) b.visit(*root);
    // World sprites by sorting order, tree order among equals.
    std::vector<std::size_t> idx(b.world.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::stable_sort(idx.begin(), idx.end(),
                     [&](std::size_t x, std::size_t y) { return b.order[x] < b.order[y]; });
    std::vector<DrawItem> out;
    out.reserve(b.world.size() + b.worldCanvas.size() + b.canvas.size());
    for (std::size_t i : idx) out.push_back(std::move(b.world[i]));
    // Canvases in the world (a virus's health bar) over the world's sprites, under the screen's.
    for (auto& d : b.worldCanvas) out.push_back(std::move(d));
    for (auto& d : b.canvas) out.push_back(std::move(d));
    return out;
}

}  // namespace mx

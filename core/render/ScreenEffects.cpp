// Picking the volume that wins, and the effects' maths.
#include "core/render/ScreenEffects.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/media/PostProcessing.h"

namespace mx {

namespace {

// The profile's setting of type T when it is part of the profile (live), else null.
template <class T>
const T* live(const PostProcessVolume& v) {
    const T* t = v.setting<T>();
    return t && t->isLive() ? t : nullptr;
}

}  // namespace

Color ScreenEffects::grade() const {
    const float t = std::clamp(temperature / 100, -1.0f, 1.0f);
    const float n = std::clamp(tint / 100, -1.0f, 1.0f);
    Color c{1, 1, 1, 1};
    // Warm takes blue (and a little green) away, cold takes red; magenta takes green, green
    // takes red and blue. Only ever darkening, so that a multiplied rectangle can draw it.
    if (t > 0) {
        c.b *= 1 - 0.4f * t;
        c.g *= 1 - 0.1f * t;
    } else {
        c.r *= 1 + 0.4f * t;
        c.g *= 1 + 0.1f * t;
    }
    if (n > 0) {
        c.g *= 1 - 0.3f * n;
    } else {
        c.r *= 1 + 0.2f * n;
        c.b *= 1 + 0.2f * n;
    }
    return c;
}

float ScreenEffects::vignetteAt(Vec2 p) const {
    if (vignette <= 0) return 0;
    // The usual vignette mask: an ellipse of the screen's shape whose reach grows with the
    // intensity, its fall-off shaped by the smoothness.
    const Vec2 d = glm::abs(p) * (1.5f * std::min(vignette, 1.0f));
    const float inside = std::clamp(1 - glm::dot(d, d), 0.0f, 1.0f);
    return 1 - std::pow(inside, 5 * std::clamp(vignetteSmoothness, 0.01f, 1.0f));
}

ScreenEffects screenEffects(const Engine& engine) {
    const PostProcessVolume* best = nullptr;
    for (const SceneObject* o : engine.liveObjects())
        for (const PostProcessVolume* v : o->getAll<PostProcessVolume>())
            if (v->isLive() && v->isGlobal && v->weight > 0 &&
                (!best || v->priority > best->priority))
                best = v;
    ScreenEffects fx;
    if (!best) return fx;
    const float w = std::min(best->weight, 1.0f);
    if (const auto* a = live<ChromaticAberration>(*best))
        fx.aberration = std::clamp(a->intensity, 0.0f, 1.0f) * w;
    if (const auto* g = live<ColorGrading>(*best)) {
        fx.temperature = std::clamp(g->temperature, -100.0f, 100.0f) * w;
        fx.tint = std::clamp(g->tint, -100.0f, 100.0f) * w;
    }
    if (const auto* l = live<LensDistortion>(*best))
        fx.lensScale = 1 + (std::clamp(l->scale, 0.1f, 10.0f) - 1) * w;
    if (const auto* v = live<Vignette>(*best)) {
        fx.vignette = std::clamp(v->intensity, 0.0f, 1.0f) * w;
        fx.vignetteSmoothness = std::clamp(v->smoothness, 0.01f, 1.0f);
        fx.vignetteColor = v->color;
    }
    return fx;
}

std::size_t worldPictureEnd(const std::vector<DrawItem>& items) {
    std::size_t i = 0;
    while (i < items.size() && !items[i].ui) ++i;
    auto backdrop = [](const DrawItem& d) {
        return d.kind == DrawItem::Kind::Quad && d.angle == 0 && d.color.a >= 1 &&
               std::abs(d.centre.x) + kCanvasWidth / 2 <= d.size.x / 2 + 0.5f &&
               std::abs(d.centre.y) + kCanvasHeight / 2 <= d.size.y / 2 + 0.5f;
    };
    while (i < items.size() && backdrop(items[i])) ++i;
    return i;
}

WorldView zoomed(WorldView view, const ScreenEffects& fx) {
    view.halfHeight /= fx.lensScale;
    return view;
}

}  // namespace mx

// The first level run in-process the way the headless runner runs it, and a look at the
// pixels of a rendered frame.
#pragma once

#include <SDL.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/object/Registry.h"
#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "platform/sdl/OffscreenScreen.h"

namespace mx::test {

inline RunOptions levelOptions(std::int64_t frames, const std::string& scene = "nivel1") {
    registerAll(ComponentRegistry::global());
    RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = scene;
    o.frames = frames;
    o.printLog = false;
    o.recordTrace = true;
    return o;
}

struct Rgba {
    int r, g, b, a;
};

/// The pixel of a rendered frame at a canvas point.
inline Rgba pixelAt(const OffscreenScreen& screen, Vec2 canvas) {
    const Vec2 p = screen.viewport().pixelOf(canvas);
    SDL_Surface* s = screen.surface();
    const int x = std::clamp(static_cast<int>(p.x), 0, s->w - 1);
    const int y = std::clamp(static_cast<int>(p.y), 0, s->h - 1);
    const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(px), s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

/// How many pixels of a canvas box pass `test`.
template <class F>
int countIn(const OffscreenScreen& screen, const glm::vec4& box, F test) {
    int n = 0;
    for (float y = box.y - box.w / 2; y <= box.y + box.w / 2; y += 2)
        for (float x = box.x - box.z / 2; x <= box.x + box.z / 2; x += 2)
            if (test(pixelAt(screen, {x, y}))) ++n;
    return n;
}

}  // namespace mx::test

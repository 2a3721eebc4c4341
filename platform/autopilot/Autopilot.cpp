// The autopilot's choices.
#include "platform/autopilot/Autopilot.h"

#include <cmath>
#include <limits>

#include "core/Engine.h"
#include "core/object/Transform.h"
#include "platform/sdl/InputSink.h"

namespace mx {

namespace {

bool isVirus(const SceneObject& o) {
    return o.tag() == "enemigo" || o.tag() == "enemigoDos" || o.tag() == "enemigoTres";
}

bool isPickup(const SceneObject& o) {
    for (const auto& c : o.components())
        if (c && c->isLive() && (c->typeName() == "items" || c->typeName() == "itemReloj"))
            return true;
    return false;
}

Vec2 at(const SceneObject& o) {
    const Vec3 p = o.transform().position();
    return {p.x, p.y};
}

}  // namespace

void Autopilot::setButton(const std::string& name, bool on, InputSink& sink) {
    if (held_[name] == on) return;
    held_[name] = on;
    if (on)
        sink.press(name);
    else
        sink.release(name);
}

void Autopilot::drive(Engine& engine, InputSink& sink) {
    ++frames_;
    SceneObject* player = engine.findTagged("Player");
    Vec2 steer{0, 0};
    bool fire = false;
    if (player) {
        const Vec2 me = at(*player);
        const bool facingRight = player->transform().right().x >= 0;
        float nearestPickup = std::numeric_limits<float>::max();
        Vec2 toPickup{0, 0};
        float nearestVirus = std::numeric_limits<float>::max();
        const SceneObject* target = nullptr;
        Vec2 away{0, 0};
        for (SceneObject* o : engine.objects()) {
            if (!o->activeInTree() || o == player) continue;
            const Vec2 d = at(*o) - me;
            const float dist = glm::length(d);
            if (isVirus(*o)) {
                // Every virus close by pushes, the closer the harder: a crowd pushes most.
                if (dist < crowdRadius && dist > 1e-3f) away -= d / (dist * dist);
                if (dist < range && dist < nearestVirus) {
                    nearestVirus = dist;
                    target = o;
                }
            } else if (isPickup(*o) && dist < nearestPickup) {
                nearestPickup = dist;
                toPickup = d;
            }
        }
        steer += away * 6.0f;
        if (target) {
            const Vec2 d = at(*target) - me;
            const bool ahead = (d.x >= 0) == facingRight;
            // Line up with it, a few units away, facing it; fire once it is in line.
            if (std::abs(d.y) > 0.3f) steer.y += d.y > 0 ? 0.8f : -0.8f;
            if (std::abs(d.x) < 2.5f)
                steer.x -= d.x >= 0 ? 1.0f : -1.0f;
            else if (!ahead || std::abs(d.x) > 6)
                steer.x += d.x >= 0 ? 1.0f : -1.0f;
            fire = ahead && std::abs(d.y) < lineHeight;
        } else if (nearestPickup < std::numeric_limits<float>::max()) {
            if (nearestPickup > 0.2f) steer += glm::normalize(toPickup);
        } else {
            steer.x = 0.6f;  // nothing about: move on through the level
        }
        // Keep off the top and bottom edges, where a crowd would corner it.
        if (me.y > 2.6f) steer.y -= 0.5f;
        if (me.y < -3.2f) steer.y += 0.5f;
        if (glm::length(steer) > 1) steer = glm::normalize(steer);
        // Round to steps of 1/8 so the input changes only now and then, as a thumb's would.
        steer = glm::round(steer * 8.0f) / 8.0f;
    }
    for (const char* axis : {"Horizontal", "Vertical"}) {
        const float v = axis[0] == 'H' ? steer.x : steer.y;
        const float was = axis[0] == 'H' ? steer_.x : steer_.y;
        if (v != was || frames_ == 1) sink.axis(axis, v);
    }
    steer_ = steer;
    // Taps of the fire button: down for three frames, up for three.
    setButton("Fire1", fire && (frames_ / 3) % 2 == 0, sink);
}

}  // namespace mx

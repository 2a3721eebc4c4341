// Shared set-up of the physics tests: a small world stepped one physics step per frame, and a
// behaviour that logs every contact call it gets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/object/Behaviour.h"
#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/CapsuleCollider.h"
#include "core/physics/CircleCollider.h"
#include "core/physics/Physics.h"
#include "tests/support/Harness.h"

namespace mx::test {

/// Logs "<label>:<call>:<other object>", call being enter/stay/exit for sensors and
/// hit/hitStay/hitExit for collisions; `hook` runs after each log line.
class ContactProbe : public Behaviour {
public:
    std::string label;
    std::function<void(ContactProbe&, const std::string& call, Collider& other)> hook;

    void onAreaEnter(Collider& o) override { note("enter", o); }
    void onAreaStay(Collider& o) override { note("stay", o); }
    void onAreaLeave(Collider& o) override { note("exit", o); }
    void onContactBegin(Collider& o) override { note("hit", o); }
    void onContactStay(Collider& o) override { note("hitStay", o); }
    void onContactEnd(Collider& o) override { note("hitExit", o); }

private:
    void note(const std::string& call, Collider& o) {
        log(label + ":" + call + ":" + o.object().name());
        if (hook) hook(*this, call, o);
    }
};

struct PhysicsTest : ::testing::Test {
    World w;
    Engine& e = w.engine;
    Physics& physics = w.engine.physics();
    static constexpr float kStep = 0.02f;

    /// Runs `n` frames of exactly one physics step each.
    void steps(int n) { w.frames(n, kStep); }

    SceneObject& at(const std::string& name, Vec2 p, SceneObject* parent = nullptr) {
        SceneObject& o = w.object(name, parent);
        o.transform().setLocalPosition({p.x, p.y, 0});
        return o;
    }
    /// A body that floats (gravity off) unless told otherwise.
    Body& body(SceneObject& o, BodyType type = BodyType::Dynamic, float gravityScale = 0) {
        auto& rb = o.add<Body>();
        rb.setBodyType(type);
        rb.setGravityScale(gravityScale);
        return rb;
    }
    BoxCollider& box(SceneObject& o, Vec2 size, bool sensor = false) {
        auto& c = o.add<BoxCollider>();
        c.setSize(size);
        c.setSensor(sensor);
        return c;
    }
    CircleCollider& circle(SceneObject& o, float radius, bool sensor = false) {
        auto& c = o.add<CircleCollider>();
        c.setRadius(radius);
        c.setSensor(sensor);
        return c;
    }
    ContactProbe& probe(SceneObject& o) {
        auto& p = o.add<ContactProbe>();
        p.label = o.name();
        return p;
    }
    void moveTo(SceneObject& o, Vec2 p) { o.transform().setPosition({p.x, p.y, 0}); }
    [[nodiscard]] std::vector<std::string> lines() const { return w.lines(); }
    void forget() { e.trace().clear(); }
};

}  // namespace mx::test

// Shared set-up of the physics tests: a small world stepped one physics step per frame, and a
// behaviour that logs every contact call it gets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Physics2D.h"
#include "core/physics/BoxCollider2D.h"
#include "core/physics/CapsuleCollider2D.h"
#include "core/physics/CircleCollider2D.h"
#include "core/physics/Rigidbody2D.h"
#include "tests/support/Harness.h"

namespace mx::test {

/// Logs "<label>:<call>:<other object>", call being enter/stay/exit for triggers and
/// hit/hitStay/hitExit for collisions; `hook` runs after each log line.
class ContactProbe : public Behaviour {
public:
    std::string label;
    std::function<void(ContactProbe&, const std::string& call, Collider2D& other)> hook;

    void onTriggerEnter(Collider2D& o) override { note("enter", o); }
    void onTriggerStay(Collider2D& o) override { note("stay", o); }
    void onTriggerExit(Collider2D& o) override { note("exit", o); }
    void onCollisionEnter(Collider2D& o) override { note("hit", o); }
    void onCollisionStay(Collider2D& o) override { note("hitStay", o); }
    void onCollisionExit(Collider2D& o) override { note("hitExit", o); }

private:
    void note(const std::string& call, Collider2D& o) {
        log(label + ":" + call + ":" + o.gameObject().name());
        if (hook) hook(*this, call, o);
    }
};

struct PhysicsTest : ::testing::Test {
    World w;
    Engine& e = w.engine;
    Physics2D& physics = w.engine.physics();
    static constexpr float kStep = 0.02f;

    /// Runs `n` frames of exactly one physics step each.
    void steps(int n) { w.frames(n, kStep); }

    GameObject& at(const std::string& name, Vec2 p, GameObject* parent = nullptr) {
        GameObject& o = w.object(name, parent);
        o.transform().setLocalPosition({p.x, p.y, 0});
        return o;
    }
    /// A body that floats (gravity off) unless told otherwise.
    Rigidbody2D& body(GameObject& o, BodyType type = BodyType::Dynamic, float gravityScale = 0) {
        auto& rb = o.addComponent<Rigidbody2D>();
        rb.setBodyType(type);
        rb.setGravityScale(gravityScale);
        return rb;
    }
    BoxCollider2D& box(GameObject& o, Vec2 size, bool trigger = false) {
        auto& c = o.addComponent<BoxCollider2D>();
        c.setSize(size);
        c.setTrigger(trigger);
        return c;
    }
    CircleCollider2D& circle(GameObject& o, float radius, bool trigger = false) {
        auto& c = o.addComponent<CircleCollider2D>();
        c.setRadius(radius);
        c.setTrigger(trigger);
        return c;
    }
    ContactProbe& probe(GameObject& o) {
        auto& p = o.addComponent<ContactProbe>();
        p.label = o.name();
        return p;
    }
    void moveTo(GameObject& o, Vec2 p) { o.transform().setPosition({p.x, p.y, 0}); }
    [[nodiscard]] std::vector<std::string> lines() const { return w.lines(); }
    void forget() { e.trace().clear(); }
};

}  // namespace mx::test

// The collider base: settings shared by every outline and its joining and leaving the world.
#include "core/physics/Collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/object/SceneObject.h"
#include "core/object/Transform.h"
#include "core/physics/Body.h"
#include "core/physics/Physics.h"
#include "core/physics/World.h"

namespace mx {

namespace physics {
// Compares outlines and links a collider's settings to its Box2D fixtures. A non-empty fixtures_
// is the sign that the collider is built into the world, so setters store their value first and
// call the world only then. Material changes refresh the fixtures, outline changes ask for a
// reshape, and a sensor switch tears down and builds again. Activation and detaching drive the
// same build and teardown.
bool ShapeDesc::near(const ShapeDesc& o) const {
    constexpr float eps = 1e-3f;
    auto close = [](Vec2 a, Vec2 b) {
        return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps;
    };
    // densityScale must match exactly; only lengths and angles get the tolerance.
    if (kind != o.kind || densityScale != o.densityScale || !close(centre, o.centre)) return false;
    if (kind == Kind::Circle) return std::abs(radius - o.radius) <= eps;
    // A box looks the same after a half turn.
    return close(halfExtents, o.halfExtents) &&
           std::abs(std::remainder(angle - o.angle, 3.14159265359f)) <= eps;
}
}  // namespace physics

void Collider::setSensor(bool on) {
    if (sensor_ == on) return;
    sensor_ = on;
    rebuild();
}

void Collider::setOffset(Vec2 o) {
    if (o == offset_) return;
    offset_ = o;
    outlineChanged();
}

void Collider::setDensity(float d) {
    // A non-finite value keeps the old density and a negative one becomes 0; friction and
    // restitution follow the same rule.
    density_ = std::isfinite(d) ? std::max(0.0f, d) : density_;
    if (!fixtures_.empty()) engine().physics().world().refreshMaterial(*this);
}

void Collider::setFriction(float f) {
    friction_ = std::isfinite(f) ? std::max(0.0f, f) : friction_;
    if (!fixtures_.empty()) engine().physics().world().refreshMaterial(*this);
}

void Collider::setRestitution(float b) {
    restitution_ = std::isfinite(b) ? std::max(0.0f, b) : restitution_;
    if (!fixtures_.empty()) engine().physics().world().refreshMaterial(*this);
}

void Collider::outlineChanged() {
    // Set even without fixtures, so the change stays on record while there is nothing to reshape.
    outlineDirty_ = true;
    if (!fixtures_.empty()) engine().physics().world().reshape(*this);
}

void Collider::rebuild() {
    if (fixtures_.empty()) return;
    physics::World& w = engine().physics().world();
    w.teardown(*this);
    w.build(*this);
}

// The search starts at the collider's own object, so the nearest body wins. Disabled bodies count
// too, as only destroyed ones are skipped.
Body* Collider::attachedBody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->object().components())
            if (c && c->kind() == ComponentKind::Body && !c->isDestroyed())
                return static_cast<Body*>(c.get());
    return nullptr;
}

bool Collider::isTouching(const Collider& other) const {
    if (fixtures_.empty()) return false;
    return engine().physics().world().touching(*this, other);
}

// The fixture test comes first because host_ is read only when fixtures exist.
bool Collider::isSimulated() const { return !fixtures_.empty() && host_->IsEnabled(); }

bool Collider::worldBounds(Vec2& lower, Vec2& upper) const {
    if (!isSimulated()) return false;
    bool any = false;
    for (const b2Fixture* f : fixtures_)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, host_->GetTransform(), i);
            const Vec2 lo(box.lowerBound.x, box.lowerBound.y),
                hi(box.upperBound.x, box.upperBound.y);
            // The first box replaces whatever the caller passed in, and later ones widen it; when
            // the result is false, both outputs are left untouched.
            lower = any ? glm::min(lower, lo) : lo;
            upper = any ? glm::max(upper, hi) : hi;
            any = true;
        }
    return any;
}

void Collider::onActiveChanged(bool on) {
    simulated_ = on;
    physics::World& w = engine().physics().world();
    if (on) {
        w.add(*this);
        w.build(*this);
    } else {
        w.teardown(*this);
    }
}

void Collider::onDetach() {
    physics::World& w = engine().physics().world();
    // Cleared before the world calls, so the collider no longer counts as active while it is taken
    // out.
    simulated_ = false;
    w.teardown(*this);
    w.remove(*this);
}

}  // namespace mx

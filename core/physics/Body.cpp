// The 2D rigid body component on a Box2D body.
#include "core/physics/Body.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/Engine.h"
#include "core/object/SceneObject.h"
#include "core/physics/EnumTraits.h"
#include "core/physics/Physics.h"
#include "core/physics/World.h"

namespace mx {

namespace physics {
// Keeps the settings in plain fields, which hold with or without a Box2D body, and passes changes
// on to the body once there is one. ensureBody makes it on first activation or first force from
// those fields. After that onActiveChanged only switches it on and off, until onDetach has the
// world release it. Where Box2D recomputes the mass, applyMass must follow to put an explicit one
// back. Angles are radians inside and degrees at the public interface.
template <>
struct EnumNames<BodyType> {
    // Same order as the enumerators, so a name's index equals the enumerator's value: Static is 2
    // in both.
    static constexpr std::array<const char*, 3> names{"Dynamic", "Kinematic", "Static"};
};
}  // namespace physics

template <>
struct FieldTraits<BodyType> : physics::NamedEnumTraits<BodyType> {};

namespace {
// 180 / pi. Multiplying turns radians into degrees, dividing turns degrees into radians: 90 /
// kDegrees is about 1.5708.
constexpr float kDegrees = 57.2957795131f;

b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

b2Body* Body::ensureBody() {
    if (body_) return body_;
    if (object().isTemplate() || isDestroyed()) return nullptr;
    physics::World& w = engine().physics().world();
    w.add(*this);
    const physics::Pose2 pose = physics::poseOf(transform());
    // Outside the world the body is made at the origin and kept out until it is back.
    outside_ = physics::World::problemOf(*this) != nullptr;
    if (outside_)
        std::cerr << "physics: Body on '" << object().path()
                  << "' takes no part in the physics: it stands outside the world\n";
    b2BodyDef def;
    def.type = toB2(type_);
    if (!outside_) {
        def.position.Set(pose.position.x, pose.position.y);
        def.angle = pose.angle;
    }
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = fixedRotation_ ? 0.0f : angularVelocity_;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.fixedRotation = fixedRotation_;
    def.gravityScale = gravityScale_;
    def.allowSleep = true;  // if the world allows it (Physics::sleeping)
    def.enabled = simulated_ && !outside_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = w.box2d().CreateBody(&def);
    syncedPosition_ = bodyPosition_ = pose.position;
    syncedAngle_ = bodyAngle_ = pose.angle;
    writtenBack_ = false;
    syncedVersion_ = transform().version();
    applyMass();  // a body with no solid collider yet weighs its `mass`, or 1
    w.carriersChanged();
    return body_;
}

void Body::onActiveChanged(bool on) {
    simulated_ = on;
    physics::World& w = engine().physics().world();
    if (on) {
        if (b2Body* b = ensureBody()) b->SetEnabled(!outside_);
    } else if (body_) {
        // The world is told first, while the body's contacts still exist; disabling destroys them.
        w.forgetBody(body_);
        body_->SetEnabled(false);  // Box2D ends its contacts; the velocity is kept
    }
    w.carriersChanged();
}

void Body::onDetach() {
    physics::World& w = engine().physics().world();
    w.release(*this);
    w.remove(*this);
    simulated_ = false;
    w.carriersChanged();
}

void Body::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Box2D 2.4 leaves a dynamic body without solid fixtures at mass 0, which gravity and
    // forces cannot move: such a body weighs its `mass`, or 1, and does not turn by itself.
    if (md.mass <= 0) {
        md.mass = mass_ > 0 ? mass_ : 1.0f;
        md.I = 0;
        body_->SetMassData(&md);
        return;
    }
    if (mass_ <= 0) return;
    // Box2D gives the inertia about the body origin; scale the part about the centre of mass.
    const float offset = b2Dot(md.center, md.center);
    const float central = md.I - md.mass * offset;
    const float scaled = central * (mass_ / md.mass);
    md.mass = mass_;
    md.I = scaled + mass_ * offset;
    body_->SetMassData(&md);
}

Vec2 Body::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2& v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Body::setVelocity(Vec2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;  // Box2D would turn it into NaN
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Body::angularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * kDegrees;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond / kDegrees;
    // Box2D would still turn a body with fixed rotation that has an angular velocity.
    if (body_) body_->SetAngularVelocity(fixedRotation_ ? 0.0f : angularVelocity_);
}

b2Body* Body::pushable(Vec2 push) {
    if (type_ != BodyType::Dynamic || !std::isfinite(push.x) || !std::isfinite(push.y))
        return nullptr;
    return ensureBody();
}

void Body::applyForce(Vec2 force) {
    if (b2Body* b = pushable(force)) b->ApplyForceToCenter({force.x, force.y}, true);
}

void Body::applyImpulse(Vec2 impulse) {
    if (b2Body* b = pushable(impulse)) b->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Body::setGravityScale(float s) {
    if (!std::isfinite(s)) return;
    gravityScale_ = s;
    if (!body_) return;
    body_->SetGravityScale(s);
    body_->SetAwake(true);  // a sleeping body feels its new weight
}

float Body::mass() const {
    if (mass_ > 0) return mass_;
    if (!body_) return 0;
    if (body_->GetType() == b2_dynamicBody) return body_->GetMass();
    // Kinematic and static bodies have no mass in Box2D; report what the colliders weigh.
    float m = 0;
    for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        f->GetMassData(&md);
        m += md.mass;
    }
    return m;
}

void Body::setMass(float m) {
    // Zero, negative, NaN and infinite values all end as 0, the automatic mass.
    mass_ = m > 0 && std::isfinite(m) ? m : 0.0f;
    applyMass();
}

void Body::setBodyType(BodyType t) {
    if (t == type_) return;
    type_ = t;
    if (!body_) return;
    engine().physics().world().forgetBody(body_);
    body_->SetType(toB2(t));  // Box2D ends the body's contacts; they begin again as they are found
    // SetType recomputes the mass from the fixtures, so an explicit mass would be lost here.
    applyMass();
}

void Body::setFixedRotation(bool on) {
    fixedRotation_ = on;
    if (!body_) return;
    body_->SetFixedRotation(on);  // also stops any turning
    applyMass();
}

void Body::setLinearDamping(float d) {
    // A negative value becomes 0; NaN or infinity leaves the old damping in place.
    linearDamping_ = std::isfinite(d) ? std::max(0.0f, d) : linearDamping_;
    if (body_) body_->SetLinearDamping(linearDamping_);
}

void Body::setAngularDamping(float d) {
    angularDamping_ = std::isfinite(d) ? std::max(0.0f, d) : angularDamping_;
    if (body_) body_->SetAngularDamping(angularDamping_);
}

Vec2 Body::position() const {
    if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
    const Vec3 p = transform().position();
    return {p.x, p.y};
}

float Body::rotation() const {
    return (body_ ? body_->GetAngle() : physics::poseOf(transform()).angle) * kDegrees;
}

// Only notes the target; a second call before it is used replaces the first.
void Body::moveTo(Vec2 target) { moveTarget_ = target; }

void Body::describe(Describe<Body>& d) {
    d.property("bodyType", &Body::bodyType, &Body::setBodyType)
        .property("mass", &Body::massSetting, &Body::setMass)
        .property("gravityScale", &Body::gravityScale, &Body::setGravityScale)
        .property("linearDamping", &Body::linearDamping, &Body::setLinearDamping)
        .property("angularDamping", &Body::angularDamping, &Body::setAngularDamping)
        .property("fixedRotation", &Body::fixedRotation, &Body::setFixedRotation)
        .property("velocity", &Body::velocity, &Body::setVelocity);
}

}  // namespace mx

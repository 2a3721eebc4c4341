// The 2D rigid body component: a Box2D body kept in step with its object's transform.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Math.h"
#include "core/object/Component.h"

class b2Body;

namespace mx {

template <class T>
class Describe;
namespace physics {
class World;
}

/// Dynamic bodies move under gravity, forces and contacts; kinematic ones only by their velocity
/// (or their transform) and push dynamic ones aside; static ones never move by themselves.
enum class BodyType { Dynamic, Kinematic, Static };

/// A body in the physics world, at the position and rotation of its object. Colliders on the
/// same object and on descendants without a body of their own are carried by it.
///
/// Sync with the transform, both ways: before each physics step a body whose transform was
/// changed since the last step (moved by code, or by a moving parent) is moved there; after the
/// step dynamic and kinematic bodies write their new pose to the transform. The body's rotation
/// is the angle of the object's right axis; a half turn about the vertical axis (the usual way
/// to mirror a sprite) is kept as it is. The z position is left alone.
///
/// Box2D caps speeds at 2 units per step (100 units per second at the 0.02 s step).
///
/// The body joins the world when the component first becomes active and enabled, leaves it
/// (without losing its velocity) while the object is inactive or the component disabled, and is
/// destroyed with the component.
class Body final : public Component {
public:
    Body() : Component(ComponentKind::Body) {}

    /// Linear velocity, units per second.
    [[nodiscard]] Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Angular velocity, degrees per second, counter-clockwise (always 0 with fixedRotation).
    [[nodiscard]] float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Pushes through the centre of mass over the next physics step (mass × units / s²; dynamic
    /// bodies only, others ignore it).
    void applyForce(Vec2 force);
    /// Changes the velocity at once by impulse / mass, through the centre of mass (dynamic bodies
    /// only, others ignore it).
    void applyImpulse(Vec2 impulse);

    /// Multiplies world gravity for this body (1: normal, 0: floats).
    [[nodiscard]] float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    /// Mass. Until set, it follows from the colliders' area and density (sensors and disabled
    /// colliders weigh nothing), and is 1 for a dynamic body with no solid collider, which
    /// falls and takes forces like any other; a mass set here above 0 overrides that, and 0
    /// goes back to the density.
    [[nodiscard]] float mass() const;
    void setMass(float m);
    /// The mass set explicitly (0: from density). This is the scene field "mass".
    [[nodiscard]] float massSetting() const { return mass_; }
    [[nodiscard]] BodyType bodyType() const { return type_; }
    void setBodyType(BodyType t);
    /// Whether contacts and torques may turn the body (false: they may).
    [[nodiscard]] bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool on);
    /// Linear and angular damping, per second (0: none).
    [[nodiscard]] float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float d);
    [[nodiscard]] float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float d);

    /// The body's position (its object's origin), world units; the transform's before it joins.
    [[nodiscard]] Vec2 position() const;
    /// The body's rotation, degrees counter-clockwise.
    [[nodiscard]] float rotation() const;
    /// Moves the body to `target` over the next physics step, sweeping through what lies between
    /// (for kinematic bodies; dynamic ones get the same velocity for that step). The velocity
    /// seen by code is left as it was.
    void moveTo(Vec2 target);

    static void describe(Describe<Body>& d);

protected:
    void onActiveChanged(bool activeAndEnabled) override;
    void onDetach() override;

private:
    friend class physics::World;

    /// The Box2D body, made on first need (never for templates).
    b2Body* ensureBody();
    /// The Box2D body to push, or null when this body takes no push (not dynamic, a push that
    /// is not finite).
    b2Body* pushable(Vec2 push);
    /// Puts the explicit mass back after Box2D recomputed it from the fixtures.
    void applyMass();

    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 0;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool fixedRotation_ = false;
    // Kept while there is no body (before it joins the world, after a world reset).
    Vec2 velocity_{0, 0};
    float angularVelocity_ = 0;  // radians per second

    b2Body* body_ = nullptr;  // non-owning: the Box2D world owns it; destroyed in onDetach
    bool simulated_ = false;  // last value told by onActiveChanged
    bool registered_ = false;
    std::size_t listSlot_ = 0;  // its place in the world's list of bodies
    bool outside_ = false;      // outside the world: disabled in Box2D until it is back
    std::optional<Vec2> moveTarget_;
    Vec2 velocityBeforeMove_{0, 0};
    // Transform pose last written or read, its version, and the body pose last synced.
    Vec2 syncedPosition_{0, 0};
    float syncedAngle_ = 0;
    std::uint64_t syncedVersion_ = ~0ull;
    Vec2 bodyPosition_{0, 0};
    float bodyAngle_ = 0;
    std::uint64_t writeBumps_ = 0;  // transform versions spent writing the pose back
    // The transform's world values after the last write-back; the synced pose follows from
    // them when code next moves the object.
    bool writtenBack_ = false;
    Vec3 writtenPosition_{0, 0, 0};
    Quat writtenRotation_{1, 0, 0, 0};
};

}  // namespace mx

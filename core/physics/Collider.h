// Base of the 2D colliders (box, circle, capsule): the outline's common settings and its place
// in the physics world. `object().get<Collider>()` finds an object's collider
// whatever its shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Math.h"
#include "core/object/Component.h"
#include "core/object/Handle.h"
#include "core/physics/Shapes.h"

class b2Body;
class b2Fixture;

namespace mx {

template <class T>
class Describe;
class Body;
namespace physics {
class World;
}

/// An outline that touches other colliders. It is carried by the nearest Body on its
/// object or an ancestor; without one it is a static collider that still follows its transform
/// when code moves it, and still meets bodies and raises sensor contacts with them.
///
/// A sensor collider reports contacts (onArea*) but pushes nothing; a solid one collides
/// (onContact*). A pair touches only when at least one side is a dynamic body, or when one
/// side is a sensor and a kinematic body is involved. The layer of the collider's object,
/// with the collision matrix of Physics, decides whether a pair touches at all.
///
/// Disabling the component, or deactivating its object, takes it out of the world at once: its
/// pairs end (partners that were told Begin are told Leave at the next dispatch, or in the
/// current one when a contact handler did it) and it gets no further contact calls. Enabling it
/// again puts it back at once; its contacts begin again at the next physics step. Destroying it
/// removes it at once, and its partners are not told (it can no longer be named).
class Collider : public Component {
public:
    Collider() : Component(ComponentKind::Collider) {}

    [[nodiscard]] bool sensor() const { return sensor_; }
    void setSensor(bool on);
    /// Centre of the outline relative to the object's origin, in the object's local units.
    [[nodiscard]] Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    /// Mass per unit area for the body's automatic mass (1 by default; sensors weigh nothing).
    [[nodiscard]] float density() const { return density_; }
    void setDensity(float d);
    /// Surface friction (0.4) and restitution (0, no bounce) against solid colliders.
    [[nodiscard]] float friction() const { return friction_; }
    void setFriction(float f);
    [[nodiscard]] float restitution() const { return restitution_; }
    void setRestitution(float b);

    /// The body that carries this collider: the nearest Body on its object or an
    /// ancestor, or nullptr for a static collider.
    [[nodiscard]] Body* attachedBody() const;
    /// Whether this collider and `other` touch as of the last physics step.
    [[nodiscard]] bool isTouching(const Collider& other) const;
    /// Whether the collider is in the physics world right now (active, enabled, and its
    /// rigid body, if any, too).
    [[nodiscard]] bool isSimulated() const;
    /// The world-space box around the outline as the physics world holds it now (brought up to
    /// date by the last step or query); false, with nothing written, while it is not simulated.
    [[nodiscard]] bool worldBounds(Vec2& lower, Vec2& upper) const;

protected:
    void onActiveChanged(bool activeAndEnabled) override;
    void onDetach() override;
    /// A destroyed hit area must stop touching things at once, not at the end of the frame.
    [[nodiscard]] bool removesAtOnce() const override { return true; }

    /// The collider's primitives placed with `frame` (its object's axes in the body frame).
    virtual void shapes(const physics::ShapeFrame& frame,
                        std::vector<physics::ShapeDesc>& out) const = 0;
    /// Subclasses call this when their outline changed; the fixtures follow at once.
    void outlineChanged();

    /// Registers the fields every collider shares; subclasses call it from their describe.
    template <class T>
    static void describeCommon(Describe<T>& d);

private:
    friend class physics::World;
    void rebuild();  // settings that Box2D fixes at creation changed

    bool sensor_ = false;
    Vec2 offset_{0, 0};
    float density_ = 1;
    float friction_ = 0.4f;
    float restitution_ = 0;

    // Physics world state (see physics::World).
    bool simulated_ = false;    // active and enabled, as last told by the engine
    bool registered_ = false;   // listed in the world
    std::size_t listSlot_ = 0;  // its place in the world's list of colliders
    bool outlineDirty_ = true;
    bool outsideNoted_ = false;             // told once that it stands outside the world
    std::vector<b2Fixture*> fixtures_;      // non-owning: the carrying Box2D body owns them
    b2Body* host_ = nullptr;                // non-owning: the body carrying fixtures_
    b2Body* ownBody_ = nullptr;             // static body made for a collider with no rigid body;
                                            // owned by the Box2D world, destroyed with fixtures_
    Handle<Body> carrier_;                  // the rigid body found when the fixtures were made
    Body* carrierBody_ = nullptr;           // the same, as a view (it tears this down as it goes)
    std::vector<std::uint32_t> pairSlots_;  // the world's pair slots this collider is in, any order
    std::vector<physics::ShapeDesc> placed_;
    int layer_ = 0;
    std::uint64_t epoch_ = 0;      // world's rigid-body epoch when the carrier was looked up
    std::size_t chainKey_ = 0;     // hash of the ancestors then (a re-parent changes it)
    std::uint64_t stamp_ = ~0ull;  // placement stamp when the outline was last placed
    Vec2 ownPosition_{0, 0};       // pose given to ownBody_
    float ownAngle_ = 0;
};

}  // namespace mx

namespace mx {

template <class T>
void Collider::describeCommon(Describe<T>& d) {
    d.template property<bool>("sensor", &T::sensor, &T::setSensor)
        .template property<Vec2>("offset", &T::offset, &T::setOffset)
        .template property<float>("density", &T::density, &T::setDensity)
        .template property<float>("friction", &T::friction, &T::setFriction)
        .template property<float>("restitution", &T::restitution, &T::setRestitution);
}

}  // namespace mx

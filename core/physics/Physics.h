// 2D physics for behaviours: world settings, layers and their collision matrix, ray casts and
// circle overlaps, and the fixed step that moves bodies and reports contacts. Box2D does the work
// underneath and is never seen here; the components live in core/physics/.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "core/object/Handle.h"

namespace mx {

class Engine;
class Collider;
class Body;
namespace physics {
class World;
}

/// The world's size: a body or collider takes part in the physics only while its place and its
/// outline lie within this many units of the origin on both axes (and are numbers at all).
/// Box2D is tuned for objects of 0.1 to 10 units and asserts on values out of the float range;
/// the loader refuses scenes that place colliders or bodies outside, and one that code moves
/// out is left out of the physics, with a note on standard error, until it is back.
inline constexpr float kWorldLimit = 100000.0f;

/// The first collider a ray met. Reads false when the ray hit nothing.
struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{0, 0};    ///< where the ray entered the collider, world units
    Vec2 normal{0, 0};   ///< outward surface normal there
    float distance = 0;  ///< from the ray's origin to `point`
    explicit operator bool() const { return collider != nullptr; }
};

/// A ray's result kept beyond the call that made it (a behaviour's field): the collider is held
/// by handle, so it reads empty once the collider is gone. Dumped as null or as the hit object's
/// path with the point, normal and distance; scene data may only write null.
struct RayHitRecord {
    Handle<Collider> collider;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;
    RayHitRecord() = default;
    explicit RayHitRecord(const RayHit& hit);
    /// A hit whose collider is still there.
    explicit operator bool() const;
};

/// The scene's physics world. One per engine, reached through Engine::physics().
///
/// Contract of the step (driven by Engine::frame, fixed 0.02 s):
///   1. bodies and static colliders whose transform changed since the last step are moved there
///      (only those: an untouched body is never teleported), changed outlines are refitted;
///   2. Box2D advances the world by one step;
///   3. dynamic and kinematic bodies write their pose back to their transforms;
///   4. dispatchContacts() then tells behaviours what began, went on and ended (never from
///      inside Box2D's callbacks).
/// Queries (ray casts, overlaps) first bring moved transforms and new colliders into the world,
/// so they see the scene as it is at the moment of the call.
class Physics {
public:
    explicit Physics(Engine& engine);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    /// One fixed step of `dt` seconds (usually 0.02).
    void step(float dt);
    /// Delivers the contacts that began, went on and ended in the last step, then those ended by
    /// the handlers themselves (a collider disabled or deactivated by a handler reports leave in
    /// the same dispatch).
    void dispatchContacts();
    /// Drops every Box2D body and every contact in progress, without reporting them (scene
    /// unload). Components still alive rejoin at the next step; pairs touching then enter anew.
    void clear();

    /// World gravity in units per second squared; read at every step. Each scene load sets it
    /// (scene data may give its own; the default is 9.81 downwards).
    static inline const Vec2 kDefaultGravity{0.0f, -9.81f};
    Vec2 gravity = kDefaultGravity;

    /// Whether bodies at rest may sleep (Box2D stops simulating them until something wakes
    /// them), read at every step; each scene load sets it (scene data "sleeping", off by
    /// default). A crowd of bodies that come to rest then costs next to nothing. Besides what
    /// wakes them in Box2D (a touch by an awake body, a velocity, force or impulse, a move by
    /// code), the engine wakes sleeping bodies when gravity changes, when a static collider
    /// moved by its transform comes over them and when a collider they touch leaves the
    /// physics. Off, no body ever sleeps.
    bool sleeping = false;

    /// Whether ray casts hit sensor colliders. Off by default: a ray asks about solid things
    /// (line of sight, ground, walls), and sensor zones spread over whole areas of a level.
    /// Circle overlaps always include sensors: they ask what is present in an area.
    bool raysHitSensors = false;

    /// The first collider on the layers of `mask` along the ray from `origin` in `direction`
    /// (need not be unit length) within `distance` units (INFINITY: no limit). A collider the
    /// ray starts inside is not hit. Nothing is hit for a zero direction or distance.
    [[nodiscard]] RayHit raycast(Vec2 origin, Vec2 direction, float distance = INFINITY,
                                 LayerSet mask = LayerSet::all());
    /// A collider on the layers of `mask` that overlaps the circle, or nullptr. When several do,
    /// the one created first.
    [[nodiscard]] Collider* overlapCircle(Vec2 centre, float radius,
                                          LayerSet mask = LayerSet::all());
    /// Every collider on the layers of `mask` that overlaps the circle, in creation order.
    [[nodiscard]] std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius,
                                                          LayerSet mask = LayerSet::all());

    /// The collision matrix: whether colliders on layers a and b (0-31) touch at all. Every
    /// pair collides until told otherwise. Ray casts and overlaps use masks instead.
    void setLayerCollision(int a, int b, bool collide);
    [[nodiscard]] bool layersCollide(int a, int b) const;
    /// The mask of the named layers (names from Engine::layerNames; unknown names are left out).
    [[nodiscard]] LayerSet mask(std::initializer_list<std::string_view> layerNames) const;

    /// How many times a body or a static collider was moved to its transform because the
    /// transform had changed (diagnostics: stays put while nothing moves objects by code).
    [[nodiscard]] std::uint64_t transformMoves() const;
    /// Pairs of colliders kept now: touching, or with an end still to tell (diagnostics).
    [[nodiscard]] std::size_t contactPairs() const;

    /// Why the collider cannot take part in the physics where it stands now (outside the
    /// world, an outline larger than the world, a mass out of range), or empty. The loader
    /// asks this of every collider of a scene.
    [[nodiscard]] static std::string placementProblem(const Collider& collider);
    /// Why the body cannot take part in the physics where it stands now, or empty.
    [[nodiscard]] static std::string placementProblem(const Body& body);

private:
    friend class Body;
    friend class Collider;
    friend class SceneObject;
    [[nodiscard]] physics::World& world() { return *world_; }

    Engine& engine_;
    std::unique_ptr<physics::World> world_;
};

}  // namespace mx

// Inside of the 2D physics: the Box2D world, the transform sync, the contact pairs and their
// dispatch, and the queries. Used by Physics and the physics components only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/Math.h"
#include "core/object/Handle.h"

class b2World;
class b2Body;
class b2Fixture;

namespace mx {

class Physics;
class Collider;
class Body;
class Behaviour;
class Transform;
class SceneObject;
struct RayHit;

namespace physics {

/// A world pose in the plane: the object's origin and the angle of its right axis.
struct Pose2 {
    Vec2 position{0, 0};
    float angle = 0;  // radians
    bool operator==(const Pose2&) const = default;
};
[[nodiscard]] Pose2 poseOf(const Transform& t);
[[nodiscard]] Pose2 poseFrom(const Vec3& position, const Quat& rotation);

class World {
public:
    explicit World(Physics& physics);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    [[nodiscard]] b2World& box2d() { return *world_; }

    // ---- Components come and go
    void add(Body& body);
    void remove(Body& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    /// A rigid body appeared, vanished or changed state: colliders look up their carrier again
    /// at the next sync.
    void carriersChanged() { ++epoch_; }
    /// Puts a collider into Box2D on its carrier (or a static body of its own).
    void build(Collider& collider);
    /// Takes a collider out of Box2D now; its pairs end.
    void teardown(Collider& collider);
    /// The collider's outline may have changed: fits its fixtures to it now.
    void reshape(Collider& collider);
    /// Density, friction or restitution changed.
    void refreshMaterial(Collider& collider);
    /// Destroys a rigid body's Box2D body, taking the colliders it carries out first.
    void release(Body& body);
    /// A body is about to be disabled, retyped or destroyed: ends the kinematic overlaps its
    /// fixtures are part of (Box2D ends its own contacts itself), and wakes what it touches.
    void forgetBody(b2Body* body);
    /// While bodies may sleep: wakes the bodies touching `body` (through `only`, when given),
    /// which Box2D leaves asleep when a fixture under them goes.
    void wakeTouching(b2Body* body, const b2Fixture* only = nullptr);

    // ---- The step
    /// Brings transforms that changed, new colliders and changed outlines into Box2D. `dt` > 0
    /// inside a step (kinematic moves need it), 0 for queries.
    void sync(float dt);
    void step(float dt);
    void dispatch();
    void clear();

    // ---- Contacts, told by Box2D's listener and the kinematic overlap pass
    void began(Collider& a, Collider& b);
    void ended(Collider& a, Collider& b);
    [[nodiscard]] bool touching(const Collider& a, const Collider& b) const;
    /// A behaviour that listens to contacts joined `object`: pairs its colliders are in
    /// already are looked at again for Stay calls.
    void listenersChanged(const SceneObject& object);

    // ---- Queries
    [[nodiscard]] RayHit raycast(Vec2 origin, Vec2 direction, float distance, LayerSet mask,
                                 bool hitSensors);
    /// Colliders overlapping the circle, in creation order.
    [[nodiscard]] std::vector<Collider*> overlapCircle(Vec2 centre, float radius, LayerSet mask);

    // ---- Layers
    void setLayerCollision(int a, int b, bool collide);
    [[nodiscard]] bool layersCollide(int a, int b) const;
    /// Pairs of colliders the world keeps now (touching, or told of an end still to come).
    [[nodiscard]] std::size_t contactPairs() const { return pairs_.size() - freeSlots_.size(); }

    std::uint64_t transformMoves = 0;

    /// Why a collider or body cannot be handed to Box2D where it stands (see kWorldLimit), or
    /// nullptr.
    [[nodiscard]] static const char* problemOf(const Collider& collider);
    [[nodiscard]] static const char* problemOf(const Body& body);

private:
    struct Callbacks;
    enum class Phase { Begin, Stay, Leave };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    /// Contact state of two colliders, however many of their fixtures touch.
    struct Pair {
        // Lower component id first. Held, with their objects, until the pair has reported its
        // end: a partner of a collider removed mid-touch still hears it leave, by name.
        struct Held {
            std::shared_ptr<Collider> collider;
            std::shared_ptr<SceneObject> object;
        };
        Held first, second;
        Collider* low = nullptr;  // first's and second's colliders, for lookups
        Collider* high = nullptr;
        PairKey key{0, 0};
        std::uint32_t lowAt = 0;  // where low's and high's pairSlots_ list this slot
        std::uint32_t highAt = 0;
        std::uint64_t seen = 0;  // dispatch round that last listed it
        int touching = 0;        // fixture pairs touching now
        bool used = false;       // the slot holds a pair (else it is free)
        bool changed = false;    // listed in changed_
        bool listened = false;   // listed in listened_
        bool was = false;        // touching when the last dispatch looked
        bool entered = false;    // began since then
        bool left = false;       // ended since then
        bool toldFirst = false;  // first's object was told Begin, and no Leave yet
        bool toldSecond = false;
        bool sensor = false;  // either side was a sensor when it began
    };
    using FixturePair = std::pair<b2Fixture*, b2Fixture*>;

    void makeWorld();
    void syncBody(Body& body, float dt);
    void syncCollider(Collider& collider);
    /// Fits the fixtures to the outline; false when the outline needs other fixtures.
    [[nodiscard]] bool placeShapes(Collider& collider);
    void writeBack(Body& body);
    /// Takes a body out of the physics while it stands outside the world; true when it is out.
    bool keepOut(Body& body, const Pose2& pose);
    /// Notes on standard error that a collider or body left the physics, once per leave.
    static void noteOutside(const SceneObject& object, const char* what, const char* why);
    void lookForNewPairs(b2Body& body);
    /// While bodies may sleep: wakes the bodies over the fixtures of a static collider that code
    /// just moved (Box2D never updates contacts between static and sleeping bodies).
    void wakeOver(const Collider& collider);
    void kinematicOverlaps();
    void endKinematic(const FixturePair& pair);
    /// Ends and forgets the kinematic overlaps `fixture` is part of, in the set's order.
    void endKinematicOf(b2Fixture* fixture);
    /// Drops the null entries removals left in `list`, keeping the order, and renumbers.
    template <class T>
    static void compactList(std::vector<T*>& list, std::size_t& holes);
    static constexpr std::uint32_t kNoPair = ~0u;
    /// The slot of the pair of a and b, found through the shorter of their slot lists.
    [[nodiscard]] std::uint32_t findPair(const Collider& a, const Collider& b) const;
    void markChanged(std::uint32_t slot);
    void freePair(std::uint32_t slot);
    /// Empties every collider's list of slots (the table is about to go).
    void forgetPairSlots();
    /// Whether a behaviour of either side overrides the pair's Stay hook.
    [[nodiscard]] bool wantsStay(const Pair& p) const;
    void rescanListeners();
    /// Ancestry hash and placement stamp of a collider: the sum of the versions of its
    /// transform and its ancestors' less the carrier's own moves by physics, so it changes
    /// only when code moved, turned or scaled something that places the outline on its body.
    struct Placement {
        std::size_t chain = 0;
        std::uint64_t stamp = 0;
    };
    [[nodiscard]] static Placement placementOf(const Collider& c);
    void deliver(std::uint32_t slot, Phase phase);
    /// Calls the behaviours of `self`'s object; false when the call was not allowed at all.
    bool tell(Collider& self, Collider& other, Phase phase, bool sensor);
    [[nodiscard]] static PairKey keyOf(const Collider& a, const Collider& b);
    [[nodiscard]] static int layerOf(b2Fixture* fixture);

    Physics& physics_;
    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<b2World> world_;
    // Non-owning, in the order they joined; each removes itself in onDetach, leaving a null
    // entry (at its listSlot_) until the entries left make up half of the list.
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    std::size_t bodyHoles_ = 0;
    std::size_t colliderHoles_ = 0;
    // The flat pair table: slots reused through freeSlots_; each collider lists its slots.
    // A dispatch looks only at pairs that began or ended (changed_) and at those whose
    // behaviours want Stay calls (listened_), never at the whole table.
    std::vector<Pair> pairs_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> changed_;
    std::vector<std::uint32_t> listened_;
    std::vector<std::uint32_t> look_, touched_;            // scratch of dispatch
    std::vector<std::pair<std::uint32_t, Phase>> events_;  // scratch of dispatch
    std::vector<Behaviour*> callees_;                      // scratch of tell
    std::uint64_t round_ = 0;
    bool rescan_ = false;
    std::set<FixturePair> kinematic_;          // fixture pairs touching through the overlap pass
    std::set<FixturePair> kinematicBySecond_;  // the same pairs, (second, first)
    std::uint32_t matrix_[32];
    std::uint64_t epoch_ = 1;
    bool dispatching_ = false;
};

}  // namespace physics
}  // namespace mx

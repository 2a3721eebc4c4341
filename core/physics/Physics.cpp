// The physics world's public face: forwards to the Box2D side in core/physics/ and registers
// the physics components.
#include "core/physics/Physics.h"

#include "core/Engine.h"
#include "core/object/Registry.h"
#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/CapsuleCollider.h"
#include "core/physics/CircleCollider.h"
#include "core/physics/World.h"

namespace mx {

// The world receives a reference to this object while it is still being constructed. That works
// because world_ is the last member declared, so gravity, sleeping and raysHitSensors already hold
// their defaults by then.
Physics::Physics(Engine& engine)
    : engine_(engine), world_(std::make_unique<physics::World>(*this)) {}

// Defaulted here rather than in the header because unique_ptr needs the complete physics::World to
// delete it, and the header only forward-declares that class.
Physics::~Physics() = default;

void Physics::step(float dt) { world_->step(dt); }
void Physics::dispatchContacts() { world_->dispatch(); }
void Physics::clear() { world_->clear(); }

// The raw pointer is only read during this call; a miss stores an empty handle, and the point,
// normal and distance are copied either way.
RayHitRecord::RayHitRecord(const RayHit& hit)
    : collider(hit.collider ? hit.collider->handle<Collider>() : Handle<Collider>()),
      point(hit.point),
      normal(hit.normal),
      distance(hit.distance) {}

RayHitRecord::operator bool() const { return static_cast<bool>(collider); }

RayHit Physics::raycast(Vec2 origin, Vec2 direction, float distance, LayerSet mask) {
    // raysHitSensors is read on each call, so a change applies from the next ray on.
    return world_->raycast(origin, direction, distance, mask, raysHitSensors);
}

Collider* Physics::overlapCircle(Vec2 centre, float radius, LayerSet mask) {
    // Gathers every overlap and keeps the first, so it saves no work over overlapCircleAll; the
    // result relies on the world returning creation order.
    const auto all = world_->overlapCircle(centre, radius, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::overlapCircleAll(Vec2 centre, float radius, LayerSet mask) {
    return world_->overlapCircle(centre, radius, mask);
}

void Physics::setLayerCollision(int a, int b, bool collide) {
    world_->setLayerCollision(a, b, collide);
}
bool Physics::layersCollide(int a, int b) const { return world_->layersCollide(a, b); }

LayerSet Physics::mask(std::initializer_list<std::string_view> layerNames) const {
    LayerSet m;
    for (std::string_view name : layerNames) {
        const int layer = engine_.layerByName(name);
        // An unknown name gives a negative layer, and shifting by that would be undefined. Names
        // on layers 0 and 3 add bits 1 and 8, a repeated name changes nothing, and the unsigned 1u
        // keeps layer 31 valid.
        if (layer >= 0) m.bits |= 1u << layer;
    }
    return m;
}

std::size_t Physics::contactPairs() const { return world_->contactPairs(); }

std::uint64_t Physics::transformMoves() const { return world_->transformMoves; }

std::string Physics::placementProblem(const Collider& collider) {
    const char* why = physics::World::problemOf(collider);
    // Null means no problem; it must become an empty string here, since building a std::string
    // from a null pointer is undefined.
    return why ? why : "";
}

std::string Physics::placementProblem(const Body& body) {
    const char* why = physics::World::problemOf(body);
    return why ? why : "";
}

// Collider itself is left out: its shapes() is pure virtual, so only the concrete outlines can be
// created.
void registerPhysicsComponents(ComponentRegistry& r) {
    r.add<Body>("Body");
    r.add<BoxCollider>("BoxCollider");
    r.add<CircleCollider>("CircleCollider");
    r.add<CapsuleCollider>("CapsuleCollider");
}

}  // namespace mx

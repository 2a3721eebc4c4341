// The physics world's public face: forwards to the Box2D side in core/physics/ and registers
// the physics components.
#include "core/Physics2D.h"

#include "core/Engine.h"
#include "core/Registry.h"
#include "core/physics/BoxCollider2D.h"
#include "core/physics/CapsuleCollider2D.h"
#include "core/physics/CircleCollider2D.h"
#include "core/physics/Rigidbody2D.h"
#include "core/physics/World.h"

namespace mx {

// Hands stepping, contact delivery, queries and the layer matrix to the physics::World built here
// and owned by this object, while mask() resolves layer names through the engine. Contacts from
// step() are delivered by dispatchContacts(), so a caller runs the two in that order.
// registerPhysicsComponents() needs no world and only fills a registry.
Physics2D::Physics2D(Engine& engine)
    : engine_(engine), world_(std::make_unique<physics::World>(*this)) {}

// Defaulted here, where World.h is included, because unique_ptr can only delete a complete type.
Physics2D::~Physics2D() = default;

void Physics2D::step(float dt) { world_->step(dt); }
void Physics2D::dispatchContacts() { world_->dispatch(); }
void Physics2D::clear() { world_->clear(); }

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    // The trigger setting is read on every call, so a change applies from the next ray.
    return world_->raycast(origin, direction, distance, mask, raysHitTriggers);
}

Collider2D* Physics2D::overlapCircle(Vec2 centre, float radius, LayerMask mask) {
    const auto all = world_->overlapCircle(centre, radius, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    return world_->overlapCircle(centre, radius, mask);
}

void Physics2D::setLayerCollision(int a, int b, bool collide) {
    world_->setLayerCollision(a, b, collide);
}
bool Physics2D::layersCollide(int a, int b) const { return world_->layersCollide(a, b); }

LayerMask Physics2D::mask(std::initializer_list<std::string_view> layerNames) const {
    LayerMask m;
    for (std::string_view name : layerNames) {
        const int layer = engine_.layerByName(name);
        // Layer 3 adds bit value 8; a negative index adds nothing, so a list without known names
        // gives the mask its default bits.
        if (layer >= 0) m.bits |= 1u << layer;
    }
    return m;
}

std::uint64_t Physics2D::transformMoves() const { return world_->transformMoves; }

void registerPhysicsComponents(ComponentRegistry& r) {
    r.add<Rigidbody2D>("Rigidbody2D");
    r.add<BoxCollider2D>("BoxCollider2D");
    r.add<CircleCollider2D>("CircleCollider2D");
    r.add<CapsuleCollider2D>("CapsuleCollider2D");
}

}  // namespace mx

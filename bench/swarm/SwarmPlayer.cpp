// Swarm workload: the circling player and its hits.
#include "bench/swarm/SwarmPlayer.h"

#include "bench/swarm/SwarmChaser.h"
#include "core/object/Registry.h"
#include "core/physics/Body.h"
#include "core/physics/Collider.h"

namespace mx {

// Steers the body round the orbit step by step and sends each virus that touches it back to the
// ring, counting the hit.
void SwarmPlayer::onFirstFrame() { body_ = get<Body>(); }

void SwarmPlayer::onPhysicsStep() {
    // Counted before the body check, so the orbit's time advances even without a body; the first
    // call steers with k = 0.
    const long k = steps++;
    if (!body_) return;
    const Vec2 p = body_->position();
    const swarm::Point v = swarm::orbitVelocity(k, {p.x, p.y});
    body_->setVelocity({v.x, v.y});
}

void SwarmPlayer::onAreaEnter(Collider& other) {
    Transform* virus = other.transform().parent();
    if (!other.sensor() || !virus || !virus->object().get<SwarmChaser>()) return;
    ++hits;
    const swarm::Point q = swarm::ringPoint(ring);
    // Only x and y come from the ring; the virus keeps its own depth.
    virus->setPosition({q.x, q.y, virus->position().z});
    if (auto* b = virus->object().get<Body>()) {
        b->setVelocity({0, 0});
        b->setAngularVelocity(0);
    }
}

void SwarmPlayer::describe(Describe<SwarmPlayer>&) {}

}  // namespace mx

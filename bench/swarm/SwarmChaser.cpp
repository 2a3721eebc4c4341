// Swarm workload: the chasing virus.
#include "bench/swarm/SwarmChaser.h"

#include "bench/swarm/Swarm.h"
#include "core/Engine.h"
#include "core/object/Registry.h"
#include "core/physics/Body.h"

namespace mx {

// Looks the player up once and keeps a handle, which onFrame resolves anew each frame before use.
void SwarmChaser::onFirstFrame() {
    if (SceneObject* p = engine().findTagged("Player")) player_ = p->handle();
    body_ = get<Body>();
}

void SwarmChaser::onFrame() {
    SceneObject* p = player_.get();
    if (!p || !body_) return;
    const Vec3 target = p->transform().position();
    const Vec3 self = transform().position();
    // With the player 3 right and 4 up, the distance is 5 and the velocity (1.8, 2.4).
    const swarm::Point v = swarm::chase({self.x, self.y}, {target.x, target.y});
    body_->setVelocity({v.x, v.y});
}

void SwarmChaser::describe(Describe<SwarmChaser>&) {}

}  // namespace mx

// The enemy picture's facing.
#include "enemies/enemyGFX.h"

#include "core/object/Transform.h"

namespace mx {

// Takes the facing from the velocity the follower wants, not from actual movement, and replaces
// the whole local scale, so any other size is lost.
void enemyGFX::onFrame() {
    const PathFollower* ai = seguidorRuta.get();
    if (!ai) return;
    const float x = ai->desiredVelocity().x;
    if (x >= 0.01f)
        transform().setLocalScale({-1, 1, 1});
    else if (x <= -0.01f)
        transform().setLocalScale({1, 1, 1});
}

void enemyGFX::describe(Describe<enemyGFX>& d) { d.field("seguidorRuta", &enemyGFX::seguidorRuta); }

}  // namespace mx

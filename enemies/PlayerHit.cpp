// The push and damage of an enemy's hit area.
#include "enemies/PlayerHit.h"

#include "core/physics/Body.h"
#include "core/physics/Collider.h"
#include "core/protocols/Damage.h"

namespace mx {

void hitPlayer(Collider& player, float push, std::int32_t damage) {
    if (Body* b = player.attachedBody()) {
        b->setVelocity({0, 0});
        b->applyImpulse({0, push});
    }
    // By the damage protocol: the tag "Player" hands it to the scene's player state.
    dealDamage(player.object(), damage);
}

}  // namespace mx

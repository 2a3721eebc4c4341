// The push and damage of an enemy's hit area.
#include "enemies/PlayerHit.h"

#include "core/physics/Body.h"
#include "core/physics/Collider.h"
#include "player/jugadorEstado.h"

namespace mx {

void hitPlayer(Collider& player, float push, std::int32_t damage) {
    if (Body* b = player.attachedBody()) {
        b->setVelocity({0, 0});
        b->addForce({0, push}, ForceMode2D::Impulse);
    }
    if (jugadorEstado* j = jugadorEstado::instacia.get()) j->RecibeDamage(damage);
}

}  // namespace mx

// The capsule look-up that changes nothing.
#include "enemies/capsuleColiderEnemigo.h"

#include "core/physics/CapsuleCollider.h"

namespace mx {

void capsuleColiderEnemigo::onFirstFrame() { buscar(); }
void capsuleColiderEnemigo::onPhysicsStep() { buscar(); }

void capsuleColiderEnemigo::buscar() const {
    // Present or not, the enemy is left as the scene made it.
    [[maybe_unused]] const CapsuleCollider* c = get<CapsuleCollider>();
}

}  // namespace mx

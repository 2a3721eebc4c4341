// The checkpoint.
#include "world/puntoControl.h"

#include "core/physics/Collider.h"
#include "player/jugadorEstado.h"

namespace mx {

// Moves the entering player's respawn point forward to this object's x; an equal or smaller x,
// another tag or a missing jugadorEstado changes nothing.
void puntoControl::onAreaEnter(Collider& other) {
    SceneObject& o = other.object();
    if (o.tag() != "Player") return;
    auto* estado = o.get<jugadorEstado>();
    if (!estado) return;
    const float x = transform().position().x;
    if (x > estado->puntoRespawn.x) estado->puntoRespawn.x = x;
}

void puntoControl::describe(Describe<puntoControl>&) {}

}  // namespace mx

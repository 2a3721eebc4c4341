// The hit area that never disarms.
#include "enemies/bromwelDamage.h"

#include "core/physics/Collider.h"
#include "enemies/PlayerHit.h"

namespace mx {

// Passes the contact to the shared player hit and keeps no state, so leaving and entering again
// hurts the player again.
void bromwelDamage::onAreaEnter(Collider& other) {
    if (other.object().tag() == "Player") hitPlayer(other, fuerzaEmpuje, damage);
}

void bromwelDamage::describe(Describe<bromwelDamage>& d) {
    d.field("fuerzaEmpuje", &bromwelDamage::fuerzaEmpuje).field("damage", &bromwelDamage::damage);
}

}  // namespace mx

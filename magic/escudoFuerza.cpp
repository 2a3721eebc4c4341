// The force shield.
#include "magic/escudoFuerza.h"

#include "magic/ForceShieldSupport.h"

namespace mx {

// Starts with the shield off and leaves each strike to the shared helper, which gets this shield's
// own push and damage.
void escudoFuerza::onFirstFrame() { setForceShield(object(), false); }

void escudoFuerza::onAreaEnter(Collider& other) { forceShieldStrike(other, fuerzaEmpuje, damage); }

void escudoFuerza::describe(Describe<escudoFuerza>& d) {
    d.field("damage", &escudoFuerza::damage).field("fuerzaEmpuje", &escudoFuerza::fuerzaEmpuje);
}

}  // namespace mx

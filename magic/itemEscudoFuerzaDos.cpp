// The pickup of the shield "escudoFuerzaDos".
#include "magic/itemEscudoFuerzaDos.h"

namespace mx {

// Binds the shared pickup logic to the shield "escudoFuerzaDos", with a handle of its own, so its
// timer never switches off the shield another pickup stored.
void itemEscudoFuerzaDos::onAreaEnter(Collider& other) {
    take(*this, other, "escudoFuerzaDos", escudoFuerzaDos);
}

void itemEscudoFuerzaDos::DesactivarEscudo() { shieldPickupOff(escudoFuerzaDos); }

void itemEscudoFuerzaDos::RestaurarItem() { shieldPickupBack(*this); }

void itemEscudoFuerzaDos::describe(Describe<itemEscudoFuerzaDos>& d) {
    describeShieldPickup(d, "escudoFuerzaDos", &itemEscudoFuerzaDos::escudoFuerzaDos);
}

}  // namespace mx

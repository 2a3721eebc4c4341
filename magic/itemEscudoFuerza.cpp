// The pickup of the shield "escudoFuerza".
#include "magic/itemEscudoFuerza.h"

namespace mx {

// Binds the shared pickup logic to the shield "escudoFuerza": take() fills the member handle, and
// the DesactivarEscudo timer later switches off that same shield.
void itemEscudoFuerza::onAreaEnter(Collider& other) {
    take(*this, other, "escudoFuerza", escudoFuerza);
}

void itemEscudoFuerza::DesactivarEscudo() { shieldPickupOff(escudoFuerza); }

void itemEscudoFuerza::RestaurarItem() { shieldPickupBack(*this); }

void itemEscudoFuerza::describe(Describe<itemEscudoFuerza>& d) {
    describeShieldPickup(d, "escudoFuerza", &itemEscudoFuerza::escudoFuerza);
}

}  // namespace mx

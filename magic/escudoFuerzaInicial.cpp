// The start-of-scene force shield.
#include "magic/escudoFuerzaInicial.h"

#include "magic/ForceShieldSupport.h"

namespace mx {

// Runs a shield on its own clock: one sequence switches it on and off, while entries into its area
// go to the shared strike helper.
void escudoFuerzaInicial::onFirstFrame() { startSequence("DeshabilitarComponentes"); }

Sequence escudoFuerzaInicial::DeshabilitarComponentes() {
    co_await waitSeconds(2.5f);
    setForceShield(object(), true);
    // The sequence has no loop, so after this wait the shield goes off and is not switched on
    // again here.
    co_await waitSeconds(5);
    setForceShield(object(), false);
}

void escudoFuerzaInicial::onAreaEnter(Collider& other) {
    forceShieldStrike(other, fuerzaEmpuje, damage);
}

void escudoFuerzaInicial::describe(Describe<escudoFuerzaInicial>& d) {
    d.field("damage", &escudoFuerzaInicial::damage)
        .field("fuerzaEmpuje", &escudoFuerzaInicial::fuerzaEmpuje);
    d.sequence("DeshabilitarComponentes", &escudoFuerzaInicial::DeshabilitarComponentes);
}

}  // namespace mx

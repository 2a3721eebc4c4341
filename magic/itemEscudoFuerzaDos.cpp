// The pickup of the shield "escudoFuerzaDos".
#include "magic/itemEscudoFuerzaDos.h"

namespace mx {

// Leaves the pickup to the shared take(), which receives the name "escudoFuerzaDos" and this
// class's own handle. Two named timers finish the cycle by switching that shield off and showing
// the pickup again.
void itemEscudoFuerzaDos::onAreaEnter(Collider& other) {
    take(*this, other, "escudoFuerzaDos", escudoFuerzaDos);
}

void itemEscudoFuerzaDos::DesactivarEscudo() {
    // With an empty handle there is no shield to switch off, and the call does nothing.
    if (SceneObject* s = escudoFuerzaDos.get()) setForceShield(*s, false);
}

void itemEscudoFuerzaDos::RestaurarItem() { object().setActive(true); }

void itemEscudoFuerzaDos::describe(Describe<itemEscudoFuerzaDos>& d) {
    using P = ForceShieldPickup;
    using T = itemEscudoFuerzaDos;
    d.field("escudoFuerzaDos", &T::escudoFuerzaDos)
        .template field<float>("tiempoReactivarItem", &P::tiempoReactivarItem)
        .template field<float>("tiempoDesactivacionEscudo", &P::tiempoDesactivacionEscudo)
        .template field<ClipRef>("sonidoPowerUp", &P::sonidoPowerUp)
        .template field<std::shared_ptr<Brisko>>("DatosJugador", &P::DatosJugador);
    d.timer("DesactivarEscudo", &T::DesactivarEscudo).timer("RestaurarItem", &T::RestaurarItem);
}

}  // namespace mx

// The pickup of the shield "escudoFuerza".
#include "magic/itemEscudoFuerza.h"

namespace mx {

// Hands the whole pickup to the shared take(), with the shield's name and the handle that will
// hold it. The two timer methods later undo its effects, one through that handle and one on the
// pickup itself.
void itemEscudoFuerza::onAreaEnter(Collider& other) {
    take(*this, other, "escudoFuerza", escudoFuerza);
}

void itemEscudoFuerza::DesactivarEscudo() {
    if (SceneObject* s = escudoFuerza.get()) setForceShield(*s, false);
}

void itemEscudoFuerza::RestaurarItem() { object().setActive(true); }

void itemEscudoFuerza::describe(Describe<itemEscudoFuerza>& d) {
    using P = ForceShieldPickup;
    using T = itemEscudoFuerza;
    // The inherited fields name their value type because their member pointers belong to P, not T.
    d.field("escudoFuerza", &T::escudoFuerza)
        .template field<float>("tiempoReactivarItem", &P::tiempoReactivarItem)
        .template field<float>("tiempoDesactivacionEscudo", &P::tiempoDesactivacionEscudo)
        .template field<ClipRef>("sonidoPowerUp", &P::sonidoPowerUp)
        .template field<std::shared_ptr<Brisko>>("DatosJugador", &P::DatosJugador);
    d.timer("DesactivarEscudo", &T::DesactivarEscudo).timer("RestaurarItem", &T::RestaurarItem);
}

}  // namespace mx

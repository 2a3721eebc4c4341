// The clock pickup.
#include "magic/itemReloj.h"

#include "core/physics/Collider.h"
#include "magic/PickupSupport.h"

namespace mx {

// Pays a player for touching the clock, then hides it until a named timer brings it back. The
// sound plays on the player, so it does not depend on the clock's object, which goes inactive
// right after.
void itemReloj::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    playOnPlayer(other.object(), sonidoPowerUp);
    awardPickupPoints(DatosJugador.get(), 50);
    object().setActive(false);
    startTimer("RestaurarItem", tiempoReactivar);
}

void itemReloj::RestaurarItem() { object().setActive(true); }

void itemReloj::describe(Describe<itemReloj>& d) {
    d.field("tiempoReactivar", &itemReloj::tiempoReactivar)
        .field("sonidoPowerUp", &itemReloj::sonidoPowerUp)
        .field("DatosJugador", &itemReloj::DatosJugador);
    d.timer("RestaurarItem", &itemReloj::RestaurarItem);
}

}  // namespace mx

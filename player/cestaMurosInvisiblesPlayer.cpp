// The wall that makes way.
#include "player/cestaMurosInvisiblesPlayer.h"

#include "core/physics/Collider.h"

namespace mx {

// Runs a hide-and-show cycle as two chained timers. A player touch starts the first; its handler
// hides the object and starts the second, which shows it again.
void cestaMurosInvisiblesPlayer::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    object().setActive(true);
    startTimer("OcultarMuro", tiempoOcultar);
}

void cestaMurosInvisiblesPlayer::OcultarMuro() {
    object().setActive(false);
    startTimer("MostrarMuro", tiempoMostrar);
}

void cestaMurosInvisiblesPlayer::MostrarMuro() { object().setActive(true); }

void cestaMurosInvisiblesPlayer::describe(Describe<cestaMurosInvisiblesPlayer>& d) {
    d.field("tiempoOcultar", &cestaMurosInvisiblesPlayer::tiempoOcultar)
        .field("tiempoMostrar", &cestaMurosInvisiblesPlayer::tiempoMostrar);
    // These strings must match the names given to startTimer() above.
    d.timer("OcultarMuro", &cestaMurosInvisiblesPlayer::OcultarMuro)
        .timer("MostrarMuro", &cestaMurosInvisiblesPlayer::MostrarMuro);
}

}  // namespace mx

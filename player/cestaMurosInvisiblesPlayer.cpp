// The wall that makes way.
#include "player/cestaMurosInvisiblesPlayer.h"

#include "core/physics/Collider2D.h"

namespace mx {

void cestaMurosInvisiblesPlayer::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().tag() != "Player") return;
    gameObject().setActive(true);
    invoke("OcultarMuro", tiempoOcultar);
}

void cestaMurosInvisiblesPlayer::OcultarMuro() {
    gameObject().setActive(false);
    invoke("MostrarMuro", tiempoMostrar);
}

void cestaMurosInvisiblesPlayer::MostrarMuro() { gameObject().setActive(true); }

void cestaMurosInvisiblesPlayer::describe(Describe<cestaMurosInvisiblesPlayer>& d) {
    d.field("tiempoOcultar", &cestaMurosInvisiblesPlayer::tiempoOcultar)
        .field("tiempoMostrar", &cestaMurosInvisiblesPlayer::tiempoMostrar);
    d.timer("OcultarMuro", &cestaMurosInvisiblesPlayer::OcultarMuro)
        .timer("MostrarMuro", &cestaMurosInvisiblesPlayer::MostrarMuro);
}

}  // namespace mx

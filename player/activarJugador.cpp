// Player switch-on.
#include "player/activarJugador.h"

namespace mx {

// On this behaviour's first frame, activates the object the handle points to, if any.
void activarJugador::onFirstFrame() {
    if (SceneObject* j = jugador.get()) j->setActive(true);
}

void activarJugador::describe(Describe<activarJugador>& d) {
    d.field("jugador", &activarJugador::jugador);
}

}  // namespace mx

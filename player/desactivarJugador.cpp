// Player switch-off.
#include "player/desactivarJugador.h"

namespace mx {

// Deactivates the referenced object when the registered operation is called, and does nothing for
// an empty handle.
void desactivarJugador::Desactivar() {
    if (SceneObject* j = jugador.get()) j->setActive(false);
}

void desactivarJugador::describe(Describe<desactivarJugador>& d) {
    d.field("jugador", &desactivarJugador::jugador);
    d.op("Desactivar", &desactivarJugador::Desactivar);
}

}  // namespace mx

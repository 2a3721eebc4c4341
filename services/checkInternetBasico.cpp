// The one-off reachability check.
#include "services/checkInternetBasico.h"

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Decides once, before the first frame, whether the game may go on: with a network it logs and
// stops there, without one it shows the sign and leaves hiding it and quitting to a timer.
void checkInternetBasico::onFirstFrame() {
    checkSet(*this, "checkInternetBasico", fustinoConexion, "fustinoConexion");
    if (engine().platform().reachability() != Reachability::None) {
        log("Hay internet");
        return;
    }
    log("No hay Internet, quito el juego");
    setActiveIfSet(fustinoConexion, true);
    startTimer("RestaurarOcultar", tiempoOcultar);
}

void checkInternetBasico::RestaurarOcultar() {
    setActiveIfSet(fustinoConexion, false);
    engine().quit();
}

void checkInternetBasico::describe(Describe<checkInternetBasico>& d) {
    d.field("fustinoConexion", &checkInternetBasico::fustinoConexion)
        .field("tiempoOcultar", &checkInternetBasico::tiempoOcultar);
    // The timer is found by this string, so it must match the one given to startTimer.
    d.timer("RestaurarOcultar", &checkInternetBasico::RestaurarOcultar);
}

}  // namespace mx

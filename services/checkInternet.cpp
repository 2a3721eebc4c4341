// The repeating reachability check.
#include "services/checkInternet.h"

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Checks the network once at the start, then from a sequence that restarts itself. Both routes go
// through Comprobar(), which only logs when there is a network and otherwise shows the notice and
// leaves the quitting to a timer.
void checkInternet::onFirstFrame() {
    checkSet(*this, "checkInternet", noHayInternet, "noHayInternet");
    Comprobar();
    startSequence("ComprobacionInternet");
}

void checkInternet::Comprobar() {
    if (engine().platform().reachability() != Reachability::None) {
        log("Hay internet");
        return;
    }
    log("No hay Internet, quito el juego");
    setActiveIfSet(noHayInternet, true);
    // With a delay of 5, a check that fails at 20 s quits at about 25 s. A later check that
    // succeeds does not cancel the timer.
    startTimer("NoHayInternet", tiempoNoHayInternet);
}

Sequence checkInternet::ComprobacionInternet() {
    co_await waitSeconds(kIntervalo);
    Comprobar();
    // One run makes one check, so this restart is what keeps the cycle going.
    startSequence("ComprobacionInternet");
}

void checkInternet::NoHayInternet() {
    setActiveIfSet(noHayInternet, false);
    engine().quit();
}

void checkInternet::describe(Describe<checkInternet>& d) {
    d.field("noHayInternet", &checkInternet::noHayInternet)
        .field("tiempoNoHayInternet", &checkInternet::tiempoNoHayInternet);
    d.sequence("ComprobacionInternet", &checkInternet::ComprobacionInternet);
    d.timer("NoHayInternet", &checkInternet::NoHayInternet);
}

}  // namespace mx

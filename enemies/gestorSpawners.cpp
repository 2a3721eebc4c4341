// The two-wave cycle.
#include "enemies/gestorSpawners.h"

#include "enemies/Zonas.h"

namespace mx {

void gestorSpawners::onLoad() { activarSi(segundaHornada, false); }

void gestorSpawners::onFirstFrame() {
    activarSi(primeraHornada, true);
    activarSi(segundaHornada, false);
    startSequence("ActivarSegundaHornada");
}

Sequence gestorSpawners::ActivarSegundaHornada() {
    // With P = 10 and S = 5, the first wave runs from 0 to 10 s and the second from 15 to 20 s;
    // the loop then waits until 50 s, which is 10 + 8 × 5.
    co_await waitSeconds(primeraEspera);
    activarSi(primeraHornada, false);
    co_await waitSeconds(segundaEspera);
    activarSi(segundaHornada, true);
    co_await waitSeconds(segundaEspera);
    for (int i = 0; i < 6; ++i) {
        // The first pass ends the second wave; the later passes only keep it off while the time
        // runs.
        activarSi(segundaHornada, false);
        co_await waitSeconds(segundaEspera);
    }
    activarSi(segundaHornada, false);
    activarSi(primeraHornada, true);
    // Starts a new run by name as this one ends, which keeps the cycle going.
    startSequence("ActivarSegundaHornada");
}

void gestorSpawners::describe(Describe<gestorSpawners>& d) {
    d.field("primeraHornada", &gestorSpawners::primeraHornada)
        .field("segundaHornada", &gestorSpawners::segundaHornada)
        .field("primeraEspera", &gestorSpawners::primeraEspera)
        .field("segundaEspera", &gestorSpawners::segundaEspera);
    d.sequence("ActivarSegundaHornada", &gestorSpawners::ActivarSegundaHornada);
}

}  // namespace mx

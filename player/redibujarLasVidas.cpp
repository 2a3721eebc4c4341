// Lives refill.
#include "player/redibujarLasVidas.h"

#include "player/jugadorEstado.h"

namespace mx {

// Refills the lives through the shared player handle, setting the count before RedibujarVidas(),
// which draws the icons from it.
void redibujarLasVidas::RedibujarMisVidas() {
    jugadorEstado* j = jugadorEstado::instacia.get();
    if (!j) return;
    j->vidas = 3;
    j->RedibujarVidas();
}

void redibujarLasVidas::describe(Describe<redibujarLasVidas>& d) {
    d.op("RedibujarMisVidas", &redibujarLasVidas::RedibujarMisVidas);
}

}  // namespace mx

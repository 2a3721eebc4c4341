// The per-frame band choice of the position cyclers.
#include "world/CicloPosiciones.h"

#include "shared/BehaviourSupport.h"

namespace mx {

// Lines the ten marker fields up as an array, posicion1 at index 0, for the start-up reset and for
// the per-frame band choice in aplicarBandas.
ObjetosBandas CicloPosiciones::marcadores() const {
    return {posicion1, posicion2, posicion3, posicion4, posicion5,
            posicion6, posicion7, posicion8, posicion9, posicion10};
}

void CicloPosiciones::onFirstFrame() {
    const ObjetosBandas m = marcadores();
    for (int i = 0; i < 9; ++i)
        if (SceneObject* o = m[i].get()) o->setActive(false);
    if (SceneObject* o = m[9].get()) o->setActive(true);
    // Noted here once; onFrame then returns quietly every frame.
    if (!DatosJugador) avisar(*this, "DatosJugador is not set");
}

void CicloPosiciones::onFrame() {
    if (!DatosJugador) return;
    const UmbralesBandas valores = {valor1, valor2, valor3, valor4, valor5,
                                    valor6, valor7, valor8, valor9};
    const Brisko& record = *DatosJugador;
    // With valor1 = 10 and valor2 = 20, 15 points fall in band 2, which shows index 8, posicion9.
    aplicarBandas([&record] { return record.puntuacionJugador; }, valores, marcadores(),
                  [this](int band) { alMostrar(band); });
}

}  // namespace mx

// The per-frame band choice of the position cyclers.
#include "world/CicloPosiciones.h"

#include "world/avisos.h"

namespace mx {

ObjetosBandas CicloPosiciones::marcadores() const {
    return {posicion1.get(), posicion2.get(), posicion3.get(), posicion4.get(), posicion5.get(),
            posicion6.get(), posicion7.get(), posicion8.get(), posicion9.get(), posicion10.get()};
}

void CicloPosiciones::onFirstFrame() {
    const ObjetosBandas m = marcadores();
    for (int i = 0; i < 9; ++i)
        if (m[i]) m[i]->setActive(false);
    if (m[9]) m[9]->setActive(true);
    if (!DatosJugador) avisar(*this, "DatosJugador is not set");
}

void CicloPosiciones::onFrame() {
    if (!DatosJugador) return;
    const UmbralesBandas valores = {valor1, valor2, valor3, valor4, valor5,
                                    valor6, valor7, valor8, valor9};
    const Brisko& record = *DatosJugador;
    aplicarBandas([&record] { return record.puntuacionJugador; }, valores, marcadores(),
                  [this](int band) { alMostrar(band); });
}

}  // namespace mx

// The band choice shared by gestorNiveles and the position cyclers.
#include "world/bandasPuntos.h"

namespace mx {

bool bandaContiene(int band, std::int32_t p, const UmbralesBandas& valores) {
    if (band <= 1) return p < valores[0];
    if (band >= 10) return p >= valores[8];
    return p >= valores[band - 2] && p < valores[band - 1];
}

int aplicarBandas(const std::function<std::int32_t()>& puntos, const UmbralesBandas& valores,
                  const ObjetosBandas& objetos, const std::function<void(int band)>& alMostrar) {
    int ultima = 0;
    for (int band = 1; band <= 10; ++band) {
        if (!bandaContiene(band, puntos(), valores)) continue;
        const int shown = 10 - band;  // band 1 shows objetos[9], band 10 objetos[0]
        // Handles read afresh at each step: what a shown object wakes may remove another.
        if (SceneObject* o = objetos[shown].get()) o->setActive(true);
        if (alMostrar) alMostrar(band);
        for (int i = 9; i >= 0; --i)
            if (SceneObject* o = objetos[i].get(); o && i != shown) o->setActive(false);
        ultima = band;
    }
    return ultima;
}

}  // namespace mx

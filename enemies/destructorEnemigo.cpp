// The normal virus clearing zone.
#include "enemies/destructorEnemigo.h"

#include "enemies/Zonas.h"

namespace mx {

void destructorEnemigo::onAreaEnter(Collider& /*other*/) {
    limpiarPorTag(engine(), "enemigo", enemigo);
}

void destructorEnemigo::describe(Describe<destructorEnemigo>& d) {
    d.field("enemigo", &destructorEnemigo::enemigo);
}

}  // namespace mx

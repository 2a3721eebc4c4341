// The mutated virus clearing zone.
#include "enemies/destructorEnemigoDos.h"

#include "enemies/Zonas.h"

namespace mx {

void destructorEnemigoDos::onAreaEnter(Collider& /*other*/) {
    limpiarPorTag(engine(), "enemigoDos", enemigoDos);
}

void destructorEnemigoDos::describe(Describe<destructorEnemigoDos>& d) {
    d.field("enemigoDos", &destructorEnemigoDos::enemigoDos);
}

}  // namespace mx

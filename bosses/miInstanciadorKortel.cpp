// Creating stick bosses on the player's entries.
#include "bosses/miInstanciadorKortel.h"

#include "core/Engine.h"
#include "core/physics/Collider.h"

namespace mx {

// Copies the prefab to a fixed point whenever a collider tagged "Player" enters the zone; other
// tags are ignored, an unset prefab creates nothing, and earlier copies are not counted.
void miInstanciadorKortel::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (SceneObject* t = prefabKortel.get()) engine().copy(*t, misCoordenadas, Quat(1, 0, 0, 0));
}

void miInstanciadorKortel::describe(Describe<miInstanciadorKortel>& d) {
    d.field("prefabKortel", &miInstanciadorKortel::prefabKortel)
        .field("misCoordenadas", &miInstanciadorKortel::misCoordenadas);
}

}  // namespace mx

// The zone that gives the magic button back.
#include "magic/RestaurarBotonMagia.h"

#include "core/physics/Collider.h"

namespace mx {

void RestaurarBotonMagia::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (SceneObject* b = botonMagia.get()) b->setActive(true);
}

void RestaurarBotonMagia::describe(Describe<RestaurarBotonMagia>& d) {
    d.field("botonMagia", &RestaurarBotonMagia::botonMagia);
}

}  // namespace mx

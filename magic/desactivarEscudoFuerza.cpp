// Switching a shield object off after a pickup touched it.
#include "magic/desactivarEscudoFuerza.h"

namespace mx {

// Turns a shield object and a collider off some time after a shield pickup enters the area. The
// handler only schedules by name, and describe ties that name to DesactivarItem.
void desactivarEscudoFuerza::onAreaEnter(Collider& other) {
    if (other.object().tag() == "itemEscudoFuerza") startTimer("DesactivarItem", tiempoDesactivar);
}

void desactivarEscudoFuerza::DesactivarItem() {
    // Each handle is checked on its own, so an empty one does not keep the other from being
    // switched off.
    if (SceneObject* s = escudoFuerza.get()) s->setActive(false);
    if (CircleCollider* c = miCollider.get()) c->setEnabled(false);
}

void desactivarEscudoFuerza::describe(Describe<desactivarEscudoFuerza>& d) {
    d.field("tiempoDesactivar", &desactivarEscudoFuerza::tiempoDesactivar)
        .field("escudoFuerza", &desactivarEscudoFuerza::escudoFuerza)
        .field("miCollider", &desactivarEscudoFuerza::miCollider);
    d.timer("DesactivarItem", &desactivarEscudoFuerza::DesactivarItem);
}

}  // namespace mx

// The tutorial hint switch.
#include "world/interruptorTutorial.h"

#include "core/physics/Collider.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Swaps two hint objects as the player enters and leaves an area. Both directions go through this
// method, which gives the two objects opposite flags; entering switches at once, while leaving
// starts a sequence that switches back after a wait.
void interruptorTutorial::mostrar(bool activo) {
    if (SceneObject* o = explicacionDesactivado.get()) o->setActive(!activo);
    if (SceneObject* o = explicacionActivado.get()) o->setActive(activo);
}

void interruptorTutorial::onFirstFrame() {
    if (!explicacionDesactivado) avisar(*this, "explicacionDesactivado is not set");
    if (!explicacionActivado) avisar(*this, "explicacionActivado is not set");
    // Runs even after a warning, since mostrar() skips an empty handle and still sets the other.
    mostrar(false);
}

void interruptorTutorial::onAreaEnter(Collider& other) {
    if (other.object().tag() == "Player") mostrar(true);
}

void interruptorTutorial::onAreaLeave(Collider& other) {
    if (other.object().tag() == "Player") startSequence("RestaurarTexto");
}

Sequence interruptorTutorial::RestaurarTexto() {
    // Nothing cancels this wait: an exit at 10 s restores the idle form at 15 s, whatever happens
    // in between.
    co_await waitSeconds(kEsperaRestaurar);
    mostrar(false);
}

void interruptorTutorial::describe(Describe<interruptorTutorial>& d) {
    d.field("explicacionDesactivado", &interruptorTutorial::explicacionDesactivado)
        .field("explicacionActivado", &interruptorTutorial::explicacionActivado)
        .sequence("RestaurarTexto", &interruptorTutorial::RestaurarTexto);
}

}  // namespace mx

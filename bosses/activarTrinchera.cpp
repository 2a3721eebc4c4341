// Rebuilding a broken trench.
#include "bosses/activarTrinchera.h"

#include "bosses/miTrinchera.h"

namespace mx {

void activarTrinchera::onFirstFrame() {
    activarTrincheraBool = false;
    if (SceneObject* t = trinchera.get()) t->setActive(true);
}

void activarTrinchera::onFrame() {
    // Clearing the flag in the same frame makes each request start one sequence; left set, it
    // would start another every frame of the wait.
    if (activarTrincheraBool) startSequence("ActivarLaTrinchera");
    activarTrincheraBool = false;
}

Sequence activarTrinchera::ActivarLaTrinchera() {
    co_await waitSeconds(tiempoActivar);
    // The handle is resolved after the wait because the trench may have gone in the meantime.
    SceneObject* t = trinchera.get();
    if (!t) co_return;
    t->setActive(true);
    if (auto* m = t->get<miTrinchera>()) m->salud = 100;
}

void activarTrinchera::describe(Describe<activarTrinchera>& d) {
    d.field("trinchera", &activarTrinchera::trinchera)
        .field("activarTrincheraBool", &activarTrinchera::activarTrincheraBool)
        .field("tiempoActivar", &activarTrinchera::tiempoActivar);
    // This name must stay equal to the string onFrame passes to startSequence.
    d.sequence("ActivarLaTrinchera", &activarTrinchera::ActivarLaTrinchera);
}

}  // namespace mx

// The boom of an item platform.
#include "magic/gestorPlataformaBoom.h"

#include "core/physics/Collider.h"
#include "magic/PickupSupport.h"
#include "world/fundidoDos.h"

namespace mx {

// Answers a player's entry with a flash, a sound and a sign that a named timer hides again. The
// flash is only requested, by a flag on the shared fundidoDos instance, and the sound goes to the
// player's object.
void gestorPlataformaBoom::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (fundidoDos* flash = fundidoDos::instanciaDos.get()) flash->hacerFundidoDos = true;
    playOnPlayer(other.object(), sonidoDestructorEnemigos);
    if (SceneObject* s = fustinoFlipaBoom.get()) s->setActive(true);
    startTimer("EsconderFustino", tiempoEsconderFustino);
}

void gestorPlataformaBoom::EsconderFustino() {
    // The handle is resolved again here, because the sign may be gone by the time the timer fires.
    if (SceneObject* s = fustinoFlipaBoom.get()) s->setActive(false);
}

void gestorPlataformaBoom::describe(Describe<gestorPlataformaBoom>& d) {
    d.field("sonidoDestructorEnemigos", &gestorPlataformaBoom::sonidoDestructorEnemigos)
        .field("fustinoFlipaBoom", &gestorPlataformaBoom::fustinoFlipaBoom)
        .field("tiempoEsconderFustino", &gestorPlataformaBoom::tiempoEsconderFustino);
    d.timer("EsconderFustino", &gestorPlataformaBoom::EsconderFustino);
}

}  // namespace mx

// Roller shuttle between its bounds.
#include "enemies/rodillo.h"

#include "shared/Shuttle.h"

namespace mx {

// Runs the roller by settling the direction first, then stepping, then choosing the trigger from
// that same direction, so picture and movement agree. The left bound is wherever the object stands
// at its first frame, replacing any posInicio set before.
void rodillo::onFirstFrame() {
    posInicio = transform().localPosition();
    miAnimador = handleOf(get<Animator>());
    if (Animator* a = miAnimador.get()) a->setEnabled(false);
}

void rodillo::onFrame() {
    turnAtBounds(direccion, transform().localPosition().x, posInicio.x, posFinal.x, {1, 0, 0});
    // The bound is tested before this step, so the roller can pass it by one step: at speed 5 and
    // a 0.02 s frame, up to 0.1 units.
    transform().translate(direccion * velocidad * frameDelta());
    if (Animator* a = miAnimador.get())
        a->setTrigger(nearlyEqual(direccion, {-1, 0, 0}) ? "rodilloMovimientoInverso"
                                                         : "rodilloMovimiento");
}

void rodillo::describe(Describe<rodillo>& d) {
    d.field("velocidad", &rodillo::velocidad)
        .field("direccion", &rodillo::direccion)
        .field("posFinal", &rodillo::posFinal)
        .field("posInicio", &rodillo::posInicio)
        .field("miAnimador", &rodillo::miAnimador)
        .field("damageJugador", &rodillo::damageJugador)
        .field("damage", &rodillo::damage)
        .field("fuerzaEmpuje", &rodillo::fuerzaEmpuje);
}

}  // namespace mx

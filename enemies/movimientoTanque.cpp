// Tank shuttle between its two end points.
#include "enemies/movimientoTanque.h"

#include "core/Engine.h"

namespace mx {

// Moves the tank by comparing its position with both markers each frame, swapping the target on
// arrival and then stepping towards it. The first target is copied once from the start marker;
// without one, nextPos keeps the value it already had. Triggers fire only on arrival, so the first
// leg starts with none.
void movimientoTanque::onFirstFrame() {
    if (const Transform* s = startPos.get()) nextPos = s->position();
    miAnimador = handleOf(get<Animator>());
}

void movimientoTanque::disparar(const char* trigger) {
    if (Animator* a = miAnimador.get()) a->setTrigger(trigger);
}

void movimientoTanque::onFrame() {
    const Transform* a = pos1.get();
    const Transform* b = pos2.get();
    if (a && nearlyEqual(transform().position(), a->position())) {
        // With the other marker gone the target stays as it was, so the tank waits here.
        nextPos = b ? b->position() : nextPos;
        if (pos1bool) disparar("movimientoNormal");
        if (pos2bool) disparar("movimientoInverso");
    }
    if (b && nearlyEqual(transform().position(), b->position())) {
        nextPos = a ? a->position() : nextPos;
        if (pos1bool) disparar("movimientoInverso");
        if (pos2bool) disparar("movimientoNormal");
    }
    // Stepping after the checks takes the tank off the marker in the same frame that turned it.
    transform().setPosition(moveTowards(transform().position(), nextPos, speed * frameDelta()));
}

void movimientoTanque::describe(Describe<movimientoTanque>& d) {
    d.field("pos1", &movimientoTanque::pos1)
        .field("pos2", &movimientoTanque::pos2)
        .field("speed", &movimientoTanque::speed)
        .field("startPos", &movimientoTanque::startPos)
        .field("miAnimador", &movimientoTanque::miAnimador)
        .field("pos1bool", &movimientoTanque::pos1bool)
        .field("pos2bool", &movimientoTanque::pos2bool)
        .field("nextPos", &movimientoTanque::nextPos);
}

}  // namespace mx

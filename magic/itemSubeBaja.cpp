// The up-and-down motion of a pickup.
#include "magic/itemSubeBaja.h"

#include "core/object/Transform.h"
#include "shared/Shuttle.h"

namespace mx {

// Records the start height once, then moves the pickup between that height and posFinal's, frame
// by frame.
void itemSubeBaja::onFirstFrame() { posInicio = transform().localPosition(); }

void itemSubeBaja::onFrame() {
    // The turn is decided before the move, so a bound can be overshot by one step: at velocidad 2
    // and 0.02 s, 0.04 units.
    turnAtBounds(direccion, transform().localPosition().y, posInicio.y, posFinal.y, {0, 1, 0});
    transform().translate(direccion * velocidad * frameDelta(), Space::Self);
}

void itemSubeBaja::describe(Describe<itemSubeBaja>& d) {
    d.field("velocidad", &itemSubeBaja::velocidad)
        .field("direccion", &itemSubeBaja::direccion)
        .field("posFinal", &itemSubeBaja::posFinal)
        .field("posInicio", &itemSubeBaja::posInicio);
}

}  // namespace mx

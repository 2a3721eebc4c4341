// The points of the game just played.
#include "score/mostrarPuntosPartida.h"

#include <string>

#include "shared/BehaviourSupport.h"

namespace mx {

// Copies the points to the label once, so later changes to the record do not reach it. The record
// is checked first: with both unset, only the record is reported.
void mostrarPuntosPartida::onFirstFrame() {
    if (!DatosJugador) {
        avisar(*this, "DatosJugador is not set");
        return;
    }
    Text* t = texto.get();
    if (!t) {
        avisar(*this, "texto is not set");
        return;
    }
    t->text = std::to_string(DatosJugador->puntuacionJugador);
}

void mostrarPuntosPartida::describe(Describe<mostrarPuntosPartida>& d) {
    d.field("DatosJugador", &mostrarPuntosPartida::DatosJugador)
        .field("texto", &mostrarPuntosPartida::texto);
}

}  // namespace mx

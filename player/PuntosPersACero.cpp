// The points reset.
#include "player/PuntosPersACero.h"

namespace mx {

// Writes zero straight into the shared player record, and does nothing when no record is set.
void PuntosPersACero::Reset() {
    if (DatosJugador) DatosJugador->puntuacionJugador = 0;
}

void PuntosPersACero::describe(Describe<PuntosPersACero>& d) {
    d.field("DatosJugador", &PuntosPersACero::DatosJugador);
    d.op("Reset", &PuntosPersACero::Reset);
}

}  // namespace mx

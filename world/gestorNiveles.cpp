// Level list choice by points.
#include "world/gestorNiveles.h"

#include "shared/BehaviourSupport.h"
#include "world/bandasPuntos.h"

namespace mx {

// Picks the level list once, on the first frame: copies the points from the player's record, lines
// up the ten lists and nine thresholds by position, and leaves the switching to aplicarBandas.
// Without a record it warns and returns before touching anything, so the lists keep their active
// flags.
void gestorNiveles::onFirstFrame() {
    if (!DatosJugador) {
        avisar(*this, "DatosJugador is not set");
        return;
    }
    misPuntos = DatosJugador->puntuacionJugador;
    // Position carries the meaning: the lists run from the top band down, the thresholds from the
    // lowest up. With valor1 at 100, valor2 at 250 and the rest higher, 99 points show nivel10,
    // 100 show nivel9 and 250 show nivel8.
    const ObjetosBandas listas = {nivel1, nivel2, nivel3, nivel4, nivel5,
                                  nivel6, nivel7, nivel8, nivel9, nivel10};
    const UmbralesBandas valores = {valor1, valor2, valor3, valor4, valor5,
                                    valor6, valor7, valor8, valor9};
    // The points copied once: the check is of the moment the menu opens.
    const std::int32_t p = misPuntos;
    aplicarBandas([p] { return p; }, valores, listas);
}

void gestorNiveles::describe(Describe<gestorNiveles>& d) {
    d.field("nivel1", &gestorNiveles::nivel1)
        .field("nivel2", &gestorNiveles::nivel2)
        .field("nivel3", &gestorNiveles::nivel3)
        .field("nivel4", &gestorNiveles::nivel4)
        .field("nivel5", &gestorNiveles::nivel5)
        .field("nivel6", &gestorNiveles::nivel6)
        .field("nivel7", &gestorNiveles::nivel7)
        .field("nivel8", &gestorNiveles::nivel8)
        .field("nivel9", &gestorNiveles::nivel9)
        .field("nivel10", &gestorNiveles::nivel10)
        .field("DatosJugador", &gestorNiveles::DatosJugador)
        .field("misPuntos", &gestorNiveles::misPuntos)
        .field("valor1", &gestorNiveles::valor1)
        .field("valor2", &gestorNiveles::valor2)
        .field("valor3", &gestorNiveles::valor3)
        .field("valor4", &gestorNiveles::valor4)
        .field("valor5", &gestorNiveles::valor5)
        .field("valor6", &gestorNiveles::valor6)
        .field("valor7", &gestorNiveles::valor7)
        .field("valor8", &gestorNiveles::valor8)
        .field("valor9", &gestorNiveles::valor9);
}

}  // namespace mx

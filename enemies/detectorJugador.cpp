// The item explanation zone.
#include "enemies/detectorJugador.h"

#include "core/physics/Collider.h"
#include "enemies/Zonas.h"

namespace mx {

void detectorJugador::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    // The flags are tested one by one, not as alternatives, so a zone with itemUno and itemTres
    // set shows both panels at once.
    if (itemUno) activarSi(explicacionItemBoom, true);
    if (itemDos) activarSi(explicacionItemReloj, true);
    if (itemTres) activarSi(explicacionItemSillaLoca, true);
    if (itemCuatro) activarSi(explicacionItemEscudoMagnetico, true);
}

void detectorJugador::onAreaLeave(Collider& other) {
    if (other.object().tag() != "Player") return;
    // A zone with no flag set shows nothing on entry, so it must also hide nothing here: its exit
    // leaves alone any panel that another zone has up.
    if (!(itemUno || itemDos || itemTres || itemCuatro)) return;
    // The list holds the addresses of the handles, so the loop reads the fields themselves and
    // copies none.
    for (const auto* panel : {&explicacionItemBoom, &explicacionItemReloj,
                              &explicacionItemSillaLoca, &explicacionItemEscudoMagnetico})
        activarSi(*panel, false);
}

void detectorJugador::describe(Describe<detectorJugador>& d) {
    d.field("itemUno", &detectorJugador::itemUno)
        .field("itemDos", &detectorJugador::itemDos)
        .field("itemTres", &detectorJugador::itemTres)
        .field("itemCuatro", &detectorJugador::itemCuatro)
        .field("explicacionItemBoom", &detectorJugador::explicacionItemBoom)
        .field("explicacionItemReloj", &detectorJugador::explicacionItemReloj)
        .field("explicacionItemSillaLoca", &detectorJugador::explicacionItemSillaLoca)
        .field("explicacionItemEscudoMagnetico", &detectorJugador::explicacionItemEscudoMagnetico);
}

}  // namespace mx

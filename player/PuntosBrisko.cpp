// The surviving points display.
#include "player/PuntosBrisko.h"

#include <iostream>
#include <string>

#include "core/Engine.h"

namespace mx {

void PuntosBrisko::onLoad() {
    engine().keepAcrossScenes(object());
    if (!DatosJugador) {
        std::cerr << "PuntosBrisko on '" << object().path() << "': DatosJugador is not set\n";
        return;
    }
    if (DatosJugador->puntuacionJugador == 0) return;
    if (Text* t = enlacePuntos.get()) t->text = std::to_string(DatosJugador->puntuacionJugador);
    // The display's own value as loaded, not the record's: the record reaches the setting
    // through the level select and the ranking.
    engine().settings().setInt("_misPuntos", misPuntos);
    engine().settings().save();
}

void PuntosBrisko::onFirstFrame() {
    misPuntos = engine().settings().getInt("_misPuntos");
    if (!DatosJugador) return;
    misPuntos = DatosJugador->puntuacionJugador;
    if (Text* t = enlacePuntos.get()) t->text = std::to_string(misPuntos);
}

void PuntosBrisko::describe(Describe<PuntosBrisko>& d) {
    d.field("enlacePuntos", &PuntosBrisko::enlacePuntos)
        .field("DatosJugador", &PuntosBrisko::DatosJugador)
        .field("misPuntos", &PuntosBrisko::misPuntos);
}

}  // namespace mx

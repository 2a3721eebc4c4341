// The surviving ranking points label.
#include "score/miRanking.h"

#include <string>

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

void miRanking::onLoad() {
    engine().keepAcrossScenes(object());
    if (!DatosJugador) {
        avisar(*this, "DatosJugador is not set");
        return;
    }
    if (DatosJugador->puntuacionJugador == 0) return;
    if (Text* t = enlacePuntos.get()) t->text = std::to_string(DatosJugador->puntuacionJugador);
    engine().settings().setInt("_misPuntos", misPuntos);
}

void miRanking::onFirstFrame() {
    if (!DatosJugador) return;
    misPuntos = DatosJugador->puntuacionJugador;
    if (Text* t = enlacePuntos.get()) t->text = std::to_string(misPuntos);
}

void miRanking::describe(Describe<miRanking>& d) {
    d.field("enlacePuntos", &miRanking::enlacePuntos)
        .field("DatosJugador", &miRanking::DatosJugador)
        .field("misPuntos", &miRanking::misPuntos);
}

}  // namespace mx

// The surviving ranking points label.
#include "score/miRanking.h"

#include <string>

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Lets the newest holder take over from one kept earlier, then fills the label from the player
// record. onLoad() settles which holder stays and shows points that are not zero; onFirstFrame()
// shows them again, zero included. kept_ is shared by all instances, so it is what links a new
// holder to the previous one.
Handle<miRanking> miRanking::kept_;

void miRanking::onLoad() {
    engine().keepAcrossScenes(object());
    loadFrame_ = engine().clock().frame;
    // Strictly earlier: a holder kept in frame 10 goes when this one loads in frame 250, but two
    // loaded in the same frame both stay. The engine check spares a holder that belongs to another
    // engine. Removal takes the whole root object, not just the label.
    if (miRanking* earlier = kept_.get();
        earlier && &earlier->engine() == &engine() && earlier->loadFrame_ < loadFrame_)
        engine().destroy(earlier->object().transform().root().object());
    kept_ = handleOf(this);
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

// The ranking panel.
#include "score/tablaRanking.h"

#include <string>

#include "core/Engine.h"
#include "score/recordsPuntos.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Shows the stored top three, with or without first offering the player's points to it. Scores
// pass from the record into the settings, and Redibujar() reads only the settings, so the offer
// has to come before the redraw.
void tablaRanking::onFirstFrame() {
    if (guardarAlEmpezar)
        GuardarPuntosJugador();
    else
        Redibujar();
}

void tablaRanking::GuardarPuntosJugador() {
    if (!DatosJugador) {
        avisar(*this, "DatosJugador is not set");
        return;
    }
    Settings& s = engine().settings();
    // Each call offers the points anew: with all places at 0, a score of 50 gives 50, 0, 0, and a
    // second call gives 50, 50, 0.
    recordsPuntos::GuardarPuntuacion(s, DatosJugador->puntuacionJugador);
    if (!s.save()) avisar(*this, "the stored settings could not be saved");
    Redibujar();
}

void tablaRanking::Redibujar() {
    const Settings& s = engine().settings();
    // Labels and keys are paired by index, so both arrays must stay in the same order.
    const Handle<Text>* puestos[] = {&puesto1, &puesto2, &puesto3};
    const char* keys[] = {"puntos1", "puntos2", "puntos3"};
    for (int i = 0; i < 3; ++i)
        if (Text* t = puestos[i]->get()) t->text = std::to_string(s.getInt(keys[i]));
}

void tablaRanking::describe(Describe<tablaRanking>& d) {
    d.field("DatosJugador", &tablaRanking::DatosJugador)
        .field("puesto1", &tablaRanking::puesto1)
        .field("puesto2", &tablaRanking::puesto2)
        .field("puesto3", &tablaRanking::puesto3)
        .field("guardarAlEmpezar", &tablaRanking::guardarAlEmpezar)
        .op("GuardarPuntosJugador", &tablaRanking::GuardarPuntosJugador)
        .op("Redibujar", &tablaRanking::Redibujar);
}

}  // namespace mx

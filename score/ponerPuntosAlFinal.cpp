// The final score line.
#include "score/ponerPuntosAlFinal.h"

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Builds the result line out of the text another label already shows, not out of the score itself.
// onFirstFrame() finds both labels, then CargarTexto() joins them.
void ponerPuntosAlFinal::onFirstFrame() {
    SceneObject* canvas = engine().find("CanvasHudDos");
    if (!canvas) {
        avisar(*this, "no active object \"CanvasHudDos\"");
        return;
    }
    // Reports each missing label by its own path and yields an empty handle, so the second lookup
    // still runs after the first one fails.
    const auto label = [&](const char* child) {
        Transform* t = canvas->transform().find(child);
        Text* text = t ? t->object().get<Text>() : nullptr;
        if (!text) avisar(*this, std::string("no text label on \"CanvasHudDos/") + child + "\"");
        return handleOf(text);
    };
    textoPuntosBrisko = label("PuntosBrisko");
    coletilla = label("resultado");
    CargarTexto();
}

// Rebuilds the line from the points label each time, so repeated calls do not pile up the suffix:
// "120" gives "120 puntazos!!!".
void ponerPuntosAlFinal::CargarTexto() {
    const Text* puntos = textoPuntosBrisko.get();
    Text* resultado = coletilla.get();
    if (puntos && resultado) resultado->text = puntos->text + " puntazos!!!";
}

void ponerPuntosAlFinal::describe(Describe<ponerPuntosAlFinal>& d) {
    d.field("textoPuntosBrisko", &ponerPuntosAlFinal::textoPuntosBrisko)
        .field("coletilla", &ponerPuntosAlFinal::coletilla)
        .op("CargarTexto", &ponerPuntosAlFinal::CargarTexto);
}

}  // namespace mx

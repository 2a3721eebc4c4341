// Score panels and the buttons hidden while a picture is taken.
#include "services/gestionCanvasShare.h"

#include "shared/BehaviourSupport.h"

namespace mx {

// Switches objects on and off for the share screen. The panel operations toggle a single panel,
// while the hiding operation swaps buttons for placeholders and relies on a sequence to swap them
// back. References left unset are skipped.
void gestionCanvasShare::onFirstFrame() {
    setActiveIfSet(vacioUno, false);
    setActiveIfSet(vacio2, false);
}

// CanvasUno is not touched: hiding the panel above is enough to reveal it.
void gestionCanvasShare::MostrarCanvasUno() { setActiveIfSet(CanvasDos, false); }

void gestionCanvasShare::MostrarCanvasDos() { setActiveIfSet(CanvasDos, true); }

// One flag drives both pairs in opposite directions, so buttons and placeholders trade places in a
// single call.
void gestionCanvasShare::botones(bool visibles) {
    setActiveIfSet(botonShare, visibles);
    setActiveIfSet(botonReturn, visibles);
    setActiveIfSet(vacioUno, !visibles);
    setActiveIfSet(vacio2, !visibles);
}

void gestionCanvasShare::EsconderShareReturn() {
    botones(false);
    // The buttons come back only through this sequence, so its name must match the one registered
    // in describe().
    startSequence("MostrarBotones");
}

Sequence gestionCanvasShare::MostrarBotones() {
    co_await waitSeconds(kOculto);
    botones(true);
}

void gestionCanvasShare::describe(Describe<gestionCanvasShare>& d) {
    d.field("CanvasUno", &gestionCanvasShare::CanvasUno)
        .field("CanvasDos", &gestionCanvasShare::CanvasDos)
        .field("botonShare", &gestionCanvasShare::botonShare)
        .field("botonReturn", &gestionCanvasShare::botonReturn)
        .field("vacioUno", &gestionCanvasShare::vacioUno)
        .field("vacio2", &gestionCanvasShare::vacio2);
    d.op("MostrarCanvasUno", &gestionCanvasShare::MostrarCanvasUno)
        .op("MostrarCanvasDos", &gestionCanvasShare::MostrarCanvasDos)
        .op("EsconderShareReturn", &gestionCanvasShare::EsconderShareReturn);
    d.sequence("MostrarBotones", &gestionCanvasShare::MostrarBotones);
}

}  // namespace mx

// The share caption's one-second hide.
#include "ui/ocultandoBoton.h"

#include "core/ui/Widgets.h"
#include "shared/BehaviourSupport.h"

namespace mx {

namespace {
void mostrar(const Handle<Text>& t, bool on) {
    if (Text* label = t.get()) label->setEnabled(on);
}
}  // namespace

void ocultandoBoton::OcultarBoton() {
    Handle<AudioSource> audio;
    playClick(*this, "ocultandoBoton", audio, sonidoShare);
    mostrar(textoShare, false);
    // The flag alone would stay set for good after a hide cut short by deactivation, and the
    // caption would never come back: a hide runs only while its sequence does.
    if (!procesando || runningSequences("OcultandoBoton") == 0) startSequence("OcultandoBoton");
}

Sequence ocultandoBoton::OcultandoBoton() {
    procesando = true;
    co_await waitSeconds(1);
    procesando = false;
    mostrar(textoShare, true);
}

void ocultandoBoton::describe(Describe<ocultandoBoton>& d) {
    d.field("procesando", &ocultandoBoton::procesando)
        .field("sonidoShare", &ocultandoBoton::sonidoShare)
        .field("textoShare", &ocultandoBoton::textoShare);
    d.op("OcultarBoton", &ocultandoBoton::OcultarBoton);
    d.sequence("OcultandoBoton", &ocultandoBoton::OcultandoBoton);
}

}  // namespace mx

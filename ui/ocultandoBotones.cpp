// The share controls' one-second hide.
#include "ui/ocultandoBotones.h"

#include "core/ui/Widgets.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Hides and shows the share controls as one group, with two independent one-second sequences
// behind each press: one brings the controls back, the other just holds the busy flag. Widgets are
// disabled while their objects stay active; the other buttons are switched as whole objects.
void ocultandoBotones::mostrar(bool on) {
    if (Image* i = botonA.get()) i->setEnabled(on);
    if (Text* t = compartir_Spanish.get()) t->setEnabled(on);
    if (Text* t = compartir_English.get()) t->setEnabled(on);
    for (const Handle<SceneObject>* b : {&botonB, &botonC, &botonD, &botonE, &botonF, &botonG})
        setActiveIfSet(*b, on);
    restablecerBotones = !on;
}

void ocultandoBotones::OcultarBotones() {
    Handle<AudioSource> audio;
    playClick(*this, "ocultandoBotones", audio, sonidoShare);
    mostrar(false);
    // Not guarded by procesando: a press at 0.4 s after a first at 0 s restores at 1.4 s, when the
    // controls are already back since 1 s.
    startSequence("RestablecerBotones");
    // Deactivation during the wait can leave procesando set; counting the running sequences lets
    // the next press start a new period anyway.
    if (!procesando || runningSequences("OcultandoBotones") == 0) startSequence("OcultandoBotones");
}

Sequence ocultandoBotones::RestablecerBotones() {
    co_await waitSeconds(1);
    mostrar(true);
}

Sequence ocultandoBotones::OcultandoBotones() {
    procesando = true;
    co_await waitSeconds(1);
    procesando = false;
}

void ocultandoBotones::describe(Describe<ocultandoBotones>& d) {
    d.field("procesando", &ocultandoBotones::procesando)
        .field("sonidoShare", &ocultandoBotones::sonidoShare)
        .field("botonA", &ocultandoBotones::botonA)
        .field("compartir_Spanish", &ocultandoBotones::compartir_Spanish)
        .field("compartir_English", &ocultandoBotones::compartir_English)
        .field("botonB", &ocultandoBotones::botonB)
        .field("botonC", &ocultandoBotones::botonC)
        .field("botonD", &ocultandoBotones::botonD)
        .field("botonE", &ocultandoBotones::botonE)
        .field("botonF", &ocultandoBotones::botonF)
        .field("botonG", &ocultandoBotones::botonG)
        .field("restablecerBotones", &ocultandoBotones::restablecerBotones);
    d.op("OcultarBotones", &ocultandoBotones::OcultarBotones);
    d.sequence("OcultandoBotones", &ocultandoBotones::OcultandoBotones)
        .sequence("RestablecerBotones", &ocultandoBotones::RestablecerBotones);
}

}  // namespace mx

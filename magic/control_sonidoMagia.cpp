// The magic's sound and reminder.
#include "magic/control_sonidoMagia.h"

#include "magic/coroutinaTexto.h"

namespace mx {

// Gives buttons and animation events two actions: one plays a clip on the audio source that this
// method stores in miAudio, the other passes the call on to the text on another object. Until
// miAudio is filled, SonidoMagia does nothing.
void control_sonidoMagia::onFirstFrame() {
    AudioSource* a = object().get<AudioSource>();
    if (!a) a = &object().add<AudioSource>();
    miAudio = a->handle<AudioSource>();
}

void control_sonidoMagia::SonidoMagia() {
    AudioSource* a = miAudio.get();
    if (!a) return;
    a->setClip(sonidoMagia);
    a->play();
}

// An empty otroGameObject, or one without a coroutinaTexto, makes this a call without effect.
void control_sonidoMagia::ActivarTexto() {
    if (SceneObject* o = otroGameObject.get())
        if (auto* t = o->get<coroutinaTexto>()) t->ActivarTexto();
}

void control_sonidoMagia::describe(Describe<control_sonidoMagia>& d) {
    d.field("miAudio", &control_sonidoMagia::miAudio)
        .field("sonidoMagia", &control_sonidoMagia::sonidoMagia)
        .field("otroGameObject", &control_sonidoMagia::otroGameObject);
    d.op("SonidoMagia", &control_sonidoMagia::SonidoMagia)
        .op("ActivarTexto", &control_sonidoMagia::ActivarTexto);
}

}  // namespace mx

// The virus-killer magic on the player's shield.
#include "magic/mataVirus_escudo.h"

#include "core/physics/CapsuleCollider.h"
#include "enemies/virusMutadoComportamiento.h"
#include "player/controlJuego2d.h"
#include "player/jugadorEstado.h"

namespace mx {

// Runs the virus-killer magic on an object that hides itself at the start and waits for
// ActivarMataVirus. That call freezes the player, shows the shield, loads the shake timer and
// starts the picture sequences along with Finalizar, which undoes it all 5 s later. Meanwhile
// onPhysicsStep drives the camera shake, and onAreaEnter kills the mutant viruses that touch the
// shield.
void mataVirus_escudo::onFirstFrame() {
    if (Camera* cam = VirtualCamera.get())
        virtualCameraNoise = handleOf(cam->object().get<CameraNoise>());
    object().setActive(false);
    showAll(false);
}

void mataVirus_escudo::ActivarMataVirus() {
    if (jugadorEstado* estado = jugadorEstado::instacia.get()) estado->DesactivarBotonMagia();
    setPlayer(false, 0);
    object().setActive(true);
    ShakeElapsedTime = ShakeDuration;
    startAll(*this);
    startSequence("Finalizar");
}

Sequence mataVirus_escudo::Finalizar() {
    // Matches the last picture's end: number 16 appears at 1.5 s and stays for 3.5 s.
    co_await waitSeconds(5);
    showAll(false);
    object().setActive(false);
    // The speed goes back to a fixed 10, not to whatever it was before the magic.
    setPlayer(true, 10);
}

void mataVirus_escudo::setPlayer(bool collider, float velocidad) {
    SceneObject* p = jugador.get();
    if (!p) return;
    if (auto* c = p->get<CapsuleCollider>()) c->setEnabled(collider);
    if (auto* control = p->get<controlJuego2d>()) control->velocidad = velocidad;
}

void mataVirus_escudo::onPhysicsStep() {
    CameraNoise* noise = virtualCameraNoise.get();
    if (!noise) return;
    // With 0.05 s left and steps of 0.02 s, the shake lasts three more steps and leaves -0.01; the
    // next step silences the noise and resets the timer to 0.
    if (ShakeElapsedTime > 0) {
        noise->amplitudeGain = ShakeAmplitude;
        noise->frequencyGain = ShakeFrequency;
        ShakeElapsedTime -= frameDelta();
    } else {
        noise->amplitudeGain = 0;
        ShakeElapsedTime = 0;
    }
}

void mataVirus_escudo::onAreaEnter(Collider& other) {
    // The tag alone is not enough: an "enemigoDos" without virusMutadoComportamiento is left
    // unharmed.
    if (other.object().tag() != "enemigoDos") return;
    if (auto* virus = other.object().get<virusMutadoComportamiento>()) virus->Muerte();
}

void mataVirus_escudo::describe(Describe<mataVirus_escudo>& d) {
    describeFields(d);
    d.field("botonMagia", &mataVirus_escudo::botonMagia)
        .field("ShakeDuration", &mataVirus_escudo::ShakeDuration)
        .field("ShakeAmplitude", &mataVirus_escudo::ShakeAmplitude)
        .field("ShakeFrequency", &mataVirus_escudo::ShakeFrequency)
        .field("ShakeElapsedTime", &mataVirus_escudo::ShakeElapsedTime)
        .field("VirtualCamera", &mataVirus_escudo::VirtualCamera)
        .field("virtualCameraNoise", &mataVirus_escudo::virtualCameraNoise)
        .field("jugador", &mataVirus_escudo::jugador);
    d.op("ActivarMataVirus", &mataVirus_escudo::ActivarMataVirus);
    describeSequences(d);
    d.sequence("Finalizar", &mataVirus_escudo::Finalizar);
}

}  // namespace mx

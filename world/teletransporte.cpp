// Paired portals and their shared lock.
#include "world/teletransporte.h"

#include "core/physics/Collider.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Moves the player to set coordinates on entry and uses a flag on each of two paired portals to
// stop an immediate return trip. A portal consults its partner's flag, not its own; a teleport
// sets both, and leaving either area starts the delayed sequence that clears them.
void teletransporte::onFirstFrame() {
    miAnimador = handleOf(get<Animator>());
    if (!miAnimador) avisar(*this, "the object has no Animator");
    otro();
}

teletransporte* teletransporte::otro() {
    return componenteEn<teletransporte>(*this, otroPortal, "otroPortal", sinOtroAvisado_);
}

void teletransporte::disparar(const char* trigger) {
    if (Animator* a = miAnimador.get()) a->setTrigger(trigger);
}

void teletransporte::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    // Fires on each player entry, even when the lock below then refuses the teleport.
    disparar("damage");
    teletransporte* pareja = otro();
    if (pareja && pareja->puedeTeletransportar) return;
    // Set before the move, because the partner reads this flag when the player arrives in its area
    // and must find it raised to refuse.
    puedeTeletransportar = true;
    miAudio = handleOf(get<AudioSource>());
    if (AudioSource* a = miAudio.get())
        a->playOneShot(miTeletransporte);
    else
        avisar(*this, "the object has no AudioSource");
    other.object().transform().setPosition(misCoordenadas);
    if (pareja) pareja->puedeTeletransportar = true;
}

void teletransporte::onAreaLeave(Collider& other) {
    if (other.object().tag() != "Player") return;
    disparar("damage2");
    startSequence("ActivarTeletransporte");
}

Sequence teletransporte::ActivarTeletransporte() {
    co_await waitSeconds(kEsperaBloqueo);
    // Looked up again after the wait rather than held across it, as the partner may have gone
    // meanwhile.
    teletransporte* pareja = otro();
    if (pareja && pareja->puedeTeletransportar) {
        // The new run waits once more before it checks, by which time both flags are cleared here;
        // it ends there unless another teleport has raised the partner's flag again.
        startSequence("ActivarTeletransporte");
        puedeTeletransportar = false;
        pareja->puedeTeletransportar = false;
    }
}

void teletransporte::describe(Describe<teletransporte>& d) {
    d.field("miAudio", &teletransporte::miAudio)
        .field("miTeletransporte", &teletransporte::miTeletransporte)
        .field("misCoordenadas", &teletransporte::misCoordenadas)
        .field("otroPortal", &teletransporte::otroPortal)
        .field("portalActual", &teletransporte::portalActual)
        .field("puedeTeletransportar", &teletransporte::puedeTeletransportar)
        .field("miAnimador", &teletransporte::miAnimador)
        .sequence("ActivarTeletransporte", &teletransporte::ActivarTeletransporte);
}

}  // namespace mx

// The voice line and its re-arming timer.
#include "ui/sonidoPelusko.h"

#include "core/media/AudioSource.h"
#include "core/physics/Collider.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Plays a line when the player leaves, then takes the object out of use until a timer brings it
// back.
void sonidoPelusko::onAreaLeave(Collider& other) {
    SceneObject& jugador = other.object();
    if (jugador.tag() != "Player") return;
    if (AudioSource* a = jugador.get<AudioSource>())
        a->playOneShot(miSonidoPelusko);
    else
        reportSetupFault(*this, "sonidoPelusko", "the player has no AudioSource");
    // Reached even when the player has no AudioSource: just the sound is skipped, and the
    // re-arming still runs.
    object().setActive(false);
    startTimer("RestaurarCollider", tiempoRestaurarCollider);
}

void sonidoPelusko::RestaurarCollider() { object().setActive(true); }

void sonidoPelusko::describe(Describe<sonidoPelusko>& d) {
    d.field("miSonidoPelusko", &sonidoPelusko::miSonidoPelusko)
        .field("tiempoRestaurarCollider", &sonidoPelusko::tiempoRestaurarCollider);
    // startTimer names the method by this string, so the two must stay equal.
    d.timer("RestaurarCollider", &sonidoPelusko::RestaurarCollider);
}

}  // namespace mx

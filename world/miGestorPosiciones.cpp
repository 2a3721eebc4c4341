// The blink of the ninth position.
#include "world/miGestorPosiciones.h"

#include "core/media/AudioSource.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Adds a blinking ninth marker to the inherited position display: each call with band 2 starts
// another sequence, which plays the sound and toggles the marker through timed steps.
void miGestorPosiciones::alMostrar(int band) {
    if (band == 2) startSequence("MiPosicion9");
}

void miGestorPosiciones::sonar() {
    if (AudioSource* a = get<AudioSource>())
        a->playOneShot(sonidoPosicion);
    else if (!sinAudioAvisado_) {
        sinAudioAvisado_ = true;
        avisar(*this, "the object has no AudioSource");
    }
}

Sequence miGestorPosiciones::MiPosicion9() {
    sonar();
    // Off, on with the sound, off, on with the sound, off, on.
    for (int paso = 0; paso < 6; ++paso) {
        co_await waitSeconds(intermitencia);
        // Odd steps show and even ones hide, so the last step, 5, leaves the marker visible.
        const bool mostrar = paso % 2 == 1;
        if (SceneObject* p = posicion9.get()) p->setActive(mostrar);
        // Step 5 stays silent, which makes three sounds in all: the one before the loop and those
        // of steps 1 and 3.
        if (mostrar && paso < 5) sonar();
    }
}

void miGestorPosiciones::describe(Describe<miGestorPosiciones>& d) {
    describeComun(d);
    d.field("intermitencia", &miGestorPosiciones::intermitencia)
        .field("sonidoPosicion", &miGestorPosiciones::sonidoPosicion)
        .sequence("MiPosicion9", &miGestorPosiciones::MiPosicion9);
}

}  // namespace mx

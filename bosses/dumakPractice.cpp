// The practice friendly character.
#include "bosses/dumakPractice.h"

#include "bosses/DumakSupport.h"
#include "core/physics/Collider.h"
#include "magic/PickupSupport.h"

namespace mx {

// Switches between a low and a full state on touch: entering the area shows the bag and fills the
// bar, and a named timer calls the reset that onFirstFrame also ends in. The bar handle has to be
// fetched before the first draw.
void dumakPractice::onFirstFrame() {
    miAnimador = handleOf(get<Animator>());
    miAudio = handleOf(get<AudioSource>());
    barraSalud = dumakBar(engine());
    salud = 25;
    drawDumakBar(barraSalud, salud);
    if (SceneObject* b = bolsaMonedas.get()) b->setActive(false);
    RestaurarDumak();
}

void dumakPractice::RestaurarDumak() {
    // The handle is resolved on each use, so an unset or vanished bag is skipped while the bar
    // still resets.
    if (SceneObject* b = bolsaMonedas.get()) b->setActive(false);
    salud = 25;
    drawDumakBar(barraSalud, salud);
}

void dumakPractice::RedibujarBarra() { drawDumakBar(barraSalud, salud); }

void dumakPractice::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (SceneObject* b = bolsaMonedas.get()) b->setActive(true);
    playOnPlayer(other.object(), fraseDumak);
    salud = 100;
    // Draws from `salud`, so it has to follow the assignment above.
    RedibujarBarra();
    startTimer("RestaurarDumak", tiempoRestaurar);
}

void dumakPractice::describe(Describe<dumakPractice>& d) {
    using T = dumakPractice;
    d.field("salud", &T::salud)
        .field("miAnimador", &T::miAnimador)
        .field("miAudio", &T::miAudio)
        .field("fraseDumak", &T::fraseDumak)
        .field("barraSalud", &T::barraSalud)
        .field("barraSaludDos", &T::barraSaludDos)
        .field("bolsaMonedas", &T::bolsaMonedas)
        .field("tiempoRestaurar", &T::tiempoRestaurar);
    d.op("RedibujarBarra", &T::RedibujarBarra);
    // onAreaEnter starts the timer by this name.
    d.timer("RestaurarDumak", &T::RestaurarDumak);
}

}  // namespace mx

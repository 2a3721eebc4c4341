// The billboard character's milestones.
#include "bosses/miFustinoManagerDos.h"

#include <string>

#include "core/Engine.h"

namespace mx {

// Walks the player through a chain of point milestones, where a switch per milestone decides which
// one may fire. onFrame compares the points with the open milestone, shows its sign and starts a
// timer by name; the timer's method closes that milestone and opens the next. The last one loads
// the final scene instead. Signs, switches and thresholds are all addressed by the same number,
// counted from 1.
Handle<SceneObject>& miFustinoManagerDos::sign(int n) {
    Handle<SceneObject>* all[kMilestones] = {&fustinoFlipa1, &fustinoFlipa2, &fustinoFlipa3,
                                             &fustinoFlipa4, &fustinoFlipa5, &fustinoFlipa6,
                                             &fustinoFlipa7, &fustinoFlipa8};
    // `n` must be 1 to kMilestones; it is not checked here, and 1 maps to index 0.
    return *all[n - 1];
}

// Returns a reference so that caso can write the switch as well as read it. The same 1 to 8 range
// applies.
bool& miFustinoManagerDos::interruptor(int n) {
    bool* all[kMilestones] = {&interruptorFustino1, &interruptorFustino2, &interruptorFustino3,
                              &interruptorFustino4, &interruptorFustino5, &interruptorFustino6,
                              &interruptorFustino7, &interruptorFustino8};
    return *all[n - 1];
}

void miFustinoManagerDos::onFirstFrame() {
    for (int n = 1; n <= kMilestones; ++n)
        if (SceneObject* s = sign(n).get()) s->setActive(false);
    // Only the first switch is opened here; each later one is opened by the caso before it.
    interruptorFustino1 = true;
}

void miFustinoManagerDos::onFrame() {
    // A missing record counts as 0 points, below the first threshold, so nothing fires.
    const int p = DatosJugador ? DatosJugador->puntuacionJugador : 0;
    for (int n = 1; n <= kMilestones; ++n) {
        // Enough points alone do not fire a milestone. With 4,500 points at the start, sign 1
        // shows first, and sign 2 has to wait until Caso1 opens its switch, although 4,000 is
        // already reached.
        if (p < kPuntos[n - 1] || !interruptor(n)) continue;
        if (SceneObject* s = sign(n).get()) s->setActive(true);
        // Builds "Caso1" to "Caso8", which must match the timer names registered in describe.
        startTimer("Caso" + std::to_string(n), tiempoOcultar);
    }
}

void miFustinoManagerDos::caso(int n) {
    interruptor(n) = false;
    if (SceneObject* s = sign(n).get()) s->setActive(false);
    // The test also keeps n + 1 within the eight switches.
    if (n < kMilestones)
        interruptor(n + 1) = true;
    else
        CargaNivel();
}

// The timers are registered by name with a method that takes no argument, so each number gets its
// own wrapper around caso.
void miFustinoManagerDos::Caso1() { caso(1); }
void miFustinoManagerDos::Caso2() { caso(2); }
void miFustinoManagerDos::Caso3() { caso(3); }
void miFustinoManagerDos::Caso4() { caso(4); }
void miFustinoManagerDos::Caso5() { caso(5); }
void miFustinoManagerDos::Caso6() { caso(6); }
void miFustinoManagerDos::Caso7() { caso(7); }
void miFustinoManagerDos::Caso8() { caso(8); }

void miFustinoManagerDos::CargaNivel() { engine().loadScene("04escenaFinal"); }

void miFustinoManagerDos::describe(Describe<miFustinoManagerDos>& d) {
    using T = miFustinoManagerDos;
    d.field("fustinoFlipa1", &T::fustinoFlipa1);
    d.field("fustinoFlipa2", &T::fustinoFlipa2);
    d.field("fustinoFlipa3", &T::fustinoFlipa3);
    d.field("fustinoFlipa4", &T::fustinoFlipa4);
    d.field("fustinoFlipa5", &T::fustinoFlipa5);
    d.field("fustinoFlipa6", &T::fustinoFlipa6);
    d.field("fustinoFlipa7", &T::fustinoFlipa7);
    d.field("fustinoFlipa8", &T::fustinoFlipa8);
    d.field("interruptorFustino1", &T::interruptorFustino1);
    d.field("interruptorFustino2", &T::interruptorFustino2);
    d.field("interruptorFustino3", &T::interruptorFustino3);
    d.field("interruptorFustino4", &T::interruptorFustino4);
    d.field("interruptorFustino5", &T::interruptorFustino5);
    d.field("interruptorFustino6", &T::interruptorFustino6);
    d.field("interruptorFustino7", &T::interruptorFustino7);
    d.field("interruptorFustino8", &T::interruptorFustino8);
    d.field("tiempoOcultar", &T::tiempoOcultar).field("DatosJugador", &T::DatosJugador);
    d.op("Caso1", &T::Caso1).timer("Caso1", &T::Caso1);
    d.op("Caso2", &T::Caso2).timer("Caso2", &T::Caso2);
    d.op("Caso3", &T::Caso3).timer("Caso3", &T::Caso3);
    d.op("Caso4", &T::Caso4).timer("Caso4", &T::Caso4);
    d.op("Caso5", &T::Caso5).timer("Caso5", &T::Caso5);
    d.op("Caso6", &T::Caso6).timer("Caso6", &T::Caso6);
    d.op("Caso7", &T::Caso7).timer("Caso7", &T::Caso7);
    d.op("Caso8", &T::Caso8).timer("Caso8", &T::Caso8);
    d.op("CargaNivel", &T::CargaNivel);
}

}  // namespace mx

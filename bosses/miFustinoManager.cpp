// The billboard character's points sign.
#include "bosses/miFustinoManager.h"

namespace mx {

// Picks one of three signs from the player's points and hides them all again through a named
// timer. Both steps go through the same helper, which sets each sign's state in one pass.
void miFustinoManager::showOnly(const Handle<SceneObject>* which) {
    for (const Handle<SceneObject>* s : {&fustinoBeginner, &fustinoMedium, &fustinoExpert})
        if (SceneObject* o = s->get()) o->setActive(s == which);
}

void miFustinoManager::MostrarFustino() {
    const int p = DatosJugador ? DatosJugador->puntuacionJugador : 0;
    // Both limits are inclusive: 4,500 is beginner, 4,501 and 9,000 are medium, 9,001 is expert. A
    // missing record counts as 0 and shows beginner.
    showOnly(p <= 4500 ? &fustinoBeginner : p <= 9000 ? &fustinoMedium : &fustinoExpert);
    startTimer("RestaurarOcultar", tiempoOcultar);
}

void miFustinoManager::RestaurarOcultar() { showOnly(nullptr); }

void miFustinoManager::describe(Describe<miFustinoManager>& d) {
    d.field("fustinoBeginner", &miFustinoManager::fustinoBeginner)
        .field("fustinoMedium", &miFustinoManager::fustinoMedium)
        .field("fustinoExpert", &miFustinoManager::fustinoExpert)
        .field("DatosJugador", &miFustinoManager::DatosJugador)
        .field("tiempoOcultar", &miFustinoManager::tiempoOcultar);
    d.op("MostrarFustino", &miFustinoManager::MostrarFustino);
    d.timer("RestaurarOcultar", &miFustinoManager::RestaurarOcultar);
}

}  // namespace mx

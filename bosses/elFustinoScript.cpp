// The billboard character's rotating signs.
#include "bosses/elFustinoScript.h"

#include "core/physics/Collider.h"
#include "magic/PickupSupport.h"

namespace mx {

// Cycles three signs in a timed sequence that a player's entry starts, while leaving only hides
// whatever is showing. The sequence keeps its own position, so hiding the signs does not change
// which one comes next.
void elFustinoScript::onFirstFrame() { hideAll(); }

void elFustinoScript::hideAll() {
    for (const Handle<SceneObject>* s : {&fustinoUno, &fustinoDos, &fustinoTres})
        if (SceneObject* o = s->get()) o->setActive(false);
}

void elFustinoScript::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    startSequence("CartelesElFustino");
    playOnPlayer(other.object(), pedid);
}

void elFustinoScript::onAreaLeave(Collider& other) {
    if (other.object().tag() == "Player") hideAll();
}

Sequence elFustinoScript::CartelesElFustino() {
    // The handles are copied into the sequence, but each is resolved again after a wait because a
    // sign may be gone by then.
    const Handle<SceneObject> signs[3] = {fustinoUno, fustinoDos, fustinoTres};
    int shown = 0;
    if (SceneObject* o = signs[0].get()) o->setActive(true);
    for (int step = 0; step < 12; ++step) {
        co_await waitSeconds(3);
        if (SceneObject* o = signs[shown].get()) o->setActive(false);
        // The index runs 0, 1, 2, 0; twelve steps are four full rounds, so it ends back at 0.
        shown = (shown + 1) % 3;
        if (SceneObject* o = signs[shown].get()) o->setActive(true);
    }
}

void elFustinoScript::describe(Describe<elFustinoScript>& d) {
    d.field("fustinoUno", &elFustinoScript::fustinoUno)
        .field("fustinoDos", &elFustinoScript::fustinoDos)
        .field("fustinoTres", &elFustinoScript::fustinoTres)
        .field("pedid", &elFustinoScript::pedid);
    d.sequence("CartelesElFustino", &elFustinoScript::CartelesElFustino);
}

}  // namespace mx

// The lighter virus-killer activator.
#include "magic/activador_Matavirus.h"

#include "core/Engine.h"

namespace mx {

// Runs a timed shield show: the first frame finds and hides everything, then ActivarMataVirus()
// starts the picture sequences and Finalizar() side by side.
void activador_Matavirus::onFirstFrame() {
    SceneObject* found = engine().find("jugador/mataVirus");
    mataVirus = found ? found->handle() : Handle<SceneObject>();
    if (SceneObject* m = mataVirus.get()) m->setActive(false);
    showAll(false);
}

void activador_Matavirus::ActivarMataVirus() {
    if (SceneObject* m = mataVirus.get()) m->setActive(true);
    startAll(*this);
    startSequence("Finalizar");
}

Sequence activador_Matavirus::Finalizar() {
    co_await waitSeconds(5);
    if (SceneObject* m = mataVirus.get()) m->setActive(false);
    // Picture 16 appears at 1.5 s and hides 3.5 s later, also at 5 s; this sweep hides every
    // picture whichever sequence resumes first.
    showAll(false);
    object().setActive(false);
}

void activador_Matavirus::describe(Describe<activador_Matavirus>& d) {
    d.field("mataVirus", &activador_Matavirus::mataVirus);
    describeFields(d);
    d.op("ActivarMataVirus", &activador_Matavirus::ActivarMataVirus);
    describeSequences(d);
    d.sequence("Finalizar", &activador_Matavirus::Finalizar);
}

}  // namespace mx

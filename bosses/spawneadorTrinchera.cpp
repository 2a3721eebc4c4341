// The trench spawner's schedule.
#include "bosses/spawneadorTrinchera.h"

#include "core/Engine.h"

namespace mx {

// Starts the delayed creation once at the start, and again on each frame while the flag is set.
// The template and position are read only after the 5 seconds, so a spawner moved meanwhile
// creates its trench at the new place.
void spawneadorTrinchera::onFirstFrame() { startSequence("InstanciarTrinchera"); }

void spawneadorTrinchera::onFrame() {
    if (instanciarTrinchera) startSequence("InstanciarTrinchera");
}

Sequence spawneadorTrinchera::InstanciarTrinchera() {
    co_await waitSeconds(5);
    if (SceneObject* t = trincheraPrefab.get())
        engine().copy(*t, transform().position(), Quat(1, 0, 0, 0));
}

void spawneadorTrinchera::describe(Describe<spawneadorTrinchera>& d) {
    d.field("trincheraPrefab", &spawneadorTrinchera::trincheraPrefab)
        .field("instanciarTrinchera", &spawneadorTrinchera::instanciarTrinchera);
    d.sequence("InstanciarTrinchera", &spawneadorTrinchera::InstanciarTrinchera);
}

}  // namespace mx

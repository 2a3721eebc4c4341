// The blink.
#include "ui/ocultarMostrarObjetos.h"

#include "shared/BehaviourSupport.h"

namespace mx {

namespace {
// Half of a blink: two waits of 0.65 s make a cycle of 1.3 s. The sequence hides both objects
// after the first wait, shows them after the second and then starts itself again by name.
constexpr float kMedioParpadeo = 0.65f;
}  // namespace

void ocultarMostrarObjetos::onFirstFrame() { startSequence("Parpadeo"); }

Sequence ocultarMostrarObjetos::Parpadeo() {
    co_await waitSeconds(kMedioParpadeo);
    // An unset reference is skipped, so a single object can blink alone.
    setActiveIfSet(uno, false);
    setActiveIfSet(dos, false);
    co_await waitSeconds(kMedioParpadeo);
    setActiveIfSet(uno, true);
    setActiveIfSet(dos, true);
    startSequence("Parpadeo");
}

void ocultarMostrarObjetos::describe(Describe<ocultarMostrarObjetos>& d) {
    d.field("uno", &ocultarMostrarObjetos::uno).field("dos", &ocultarMostrarObjetos::dos);
    d.sequence("Parpadeo", &ocultarMostrarObjetos::Parpadeo);
}

}  // namespace mx

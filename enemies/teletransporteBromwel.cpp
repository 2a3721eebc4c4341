// The arrival shield.
#include "enemies/teletransporteBromwel.h"

namespace mx {

// Shows a shield on arrival and hides it after a delay: this method starts Desaparecer(), which
// looks miEscudo up again after its wait because the object may be gone by then.
void teletransporteBromwel::onFirstFrame() {
    if (SceneObject* e = miEscudo.get()) e->setActive(true);
    startSequence("Desaparecer");
}

Sequence teletransporteBromwel::Desaparecer() {
    co_await waitSeconds(valor);
    if (SceneObject* e = miEscudo.get()) e->setActive(false);
}

void teletransporteBromwel::describe(Describe<teletransporteBromwel>& d) {
    d.field("miEscudo", &teletransporteBromwel::miEscudo)
        .field("valor", &teletransporteBromwel::valor);
    d.sequence("Desaparecer", &teletransporteBromwel::Desaparecer);
}

}  // namespace mx

// The virus's hit area and its 2.5 s disarm.
#include "enemies/bromwelDania.h"

#include "core/physics/Collider.h"
#include "enemies/PlayerHit.h"
#include "player/jugadorEstado.h"

namespace mx {

void bromwelDania::onFrame() {
    const jugadorEstado* j = jugadorEstado::instacia.get();
    Collider* c = get<Collider>();
    if (!j || !c) return;
    if (j->salud == 0) {
        c->setEnabled(false);
        apagadoPorMuerte_ = true;
    } else if (apagadoPorMuerte_) {
        // The player is back: the virus may hurt it again (a running disarm keeps its wait).
        apagadoPorMuerte_ = false;
        if (runningSequences("ActivarDamage") == 0) c->setEnabled(true);
    }
}

void bromwelDania::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    log("ha chocado");
    hitPlayer(other, fuerzaEmpuje, damage);
    if (Collider* c = get<Collider>()) c->setEnabled(false);
    startSequence("ActivarDamage");
}

Sequence bromwelDania::ActivarDamage() {
    co_await waitSeconds(2.5f);
    if (Collider* c = get<Collider>()) c->setEnabled(true);
}

void bromwelDania::describe(Describe<bromwelDania>& d) {
    d.field("fuerzaEmpuje", &bromwelDania::fuerzaEmpuje).field("damage", &bromwelDania::damage);
    d.sequence("ActivarDamage", &bromwelDania::ActivarDamage);
}

}  // namespace mx

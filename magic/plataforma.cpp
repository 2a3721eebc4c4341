// The item platform.
#include "magic/plataforma.h"

#include "magic/PickupSupport.h"

namespace mx {

namespace {

// Runs a platform's cycle of item, reward and destroyers. A player staying in the area while the
// item is there is paid and starts two sequences and a timer, which swap the item for the
// destroyers, remove these and bring the item back. itemActivo is the gate: payment clears it and
// RestaurarItem sets it. The helpers here ignore empty handles.
void show(const Handle<SceneObject>& o, bool on) {
    if (SceneObject* p = o.get()) p->setActive(on);
}
void enable(const Handle<CapsuleCollider>& c, bool on) {
    if (CapsuleCollider* p = c.get()) p->setEnabled(on);
}
Handle<CapsuleCollider> capsuleOf(const Handle<SceneObject>& o) {
    SceneObject* p = o.get();
    return p ? handleOf(p->get<CapsuleCollider>()) : Handle<CapsuleCollider>();
}

}  // namespace

void plataforma::onFirstFrame() {
    show(imagenItem, true);
    itemActivo = true;
    show(destructorEnemigo, false);
    show(destructorEnemigoDos, false);
    // An object without a capsule leaves an empty handle, and the later switching of that collider
    // is skipped.
    miCollider = capsuleOf(imagenItem);
    miColliderUno = capsuleOf(destructorEnemigo);
    miColliderDos = capsuleOf(destructorEnemigoDos);
}

void plataforma::onAreaStay(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (!itemActivo) {
        show(imagenItem, false);
        show(destructorEnemigo, false);
        show(destructorEnemigoDos, false);
        return;
    }
    // Through the one points protocol (both additions, then the redraw). Adding to `puntos`,
    // redrawing and only then to the record would let the redraw pull `puntos` back to the
    // record before the record has the 250: the counter would lag 250 behind, and the HUD
    // would show 250 too few after the next award.
    awardPickupPoints(DatosJugador.get(), 250);
    startSequence("EsconderItem");
    startSequence("EsconderDestructoresEnemigos");
    // A tiempoReactivar below 3 brings the item back before EsconderDestructoresEnemigos has
    // finished.
    startTimer("RestaurarItem", tiempoReactivar);
    // Cleared in the paying step itself, because this handler runs again in the next step while
    // the player stays.
    itemActivo = false;
}

Sequence plataforma::EsconderItem() {
    co_await waitSeconds(0.025f);
    show(imagenItem, false);
    // Object and capsule are separate switches, so RestaurarItem has to turn both back on.
    enable(miCollider, false);
    show(destructorEnemigo, true);
    show(destructorEnemigoDos, true);
    enable(miColliderUno, true);
    enable(miColliderDos, true);
}

Sequence plataforma::EsconderDestructoresEnemigos() {
    // Both sequences start in the same step, so destroyers shown at 0.025 s and hidden at 3 s are
    // out for at most 2.975 s.
    co_await waitSeconds(3);
    show(destructorEnemigoDos, false);
    show(destructorEnemigo, false);
    enable(miColliderUno, false);
    enable(miColliderDos, false);
}

void plataforma::RestaurarItem() {
    show(imagenItem, true);
    enable(miCollider, true);
    // From here the next step with a player in the area pays again, even if that player never
    // left.
    itemActivo = true;
}

void plataforma::describe(Describe<plataforma>& d) {
    d.field("imagenItem", &plataforma::imagenItem)
        .field("destructorEnemigo", &plataforma::destructorEnemigo)
        .field("destructorEnemigoDos", &plataforma::destructorEnemigoDos)
        .field("itemActivo", &plataforma::itemActivo)
        .field("tiempoReactivar", &plataforma::tiempoReactivar)
        .field("miCollider", &plataforma::miCollider)
        .field("miColliderUno", &plataforma::miColliderUno)
        .field("miColliderDos", &plataforma::miColliderDos)
        .field("DatosJugador", &plataforma::DatosJugador);
    d.sequence("EsconderItem", &plataforma::EsconderItem)
        .sequence("EsconderDestructoresEnemigos", &plataforma::EsconderDestructoresEnemigos);
    d.timer("RestaurarItem", &plataforma::RestaurarItem);
}

}  // namespace mx

// The zone that shows an item's balloon.
#include "magic/script_ColliderItemGlobos.h"

#include "core/physics/Collider.h"

namespace mx {

// Shows an object while the player is in the zone: entering and leaving both go through mostrar
// with opposite flags, so they share its tag check and its test for an empty handle.
void script_ColliderItemGlobos::onAreaEnter(Collider& other) { mostrar(other, true); }
void script_ColliderItemGlobos::onAreaLeave(Collider& other) { mostrar(other, false); }

void script_ColliderItemGlobos::mostrar(const Collider& other, bool on) {
    if (other.object().tag() != "Player") return;
    if (SceneObject* i = miItem.get()) i->setActive(on);
}

void script_ColliderItemGlobos::describe(Describe<script_ColliderItemGlobos>& d) {
    d.field("miItem", &script_ColliderItemGlobos::miItem);
}

}  // namespace mx

// Contact damage of a level hazard.
#include "world/peligroContacto.h"

#include "core/physics/Collider.h"
#include "core/protocols/Damage.h"

namespace mx {

void peligroContacto::onAreaEnter(Collider& other) {
    if (dealDamage(other.object(), damage)) ++golpes;
}

void peligroContacto::describe(Describe<peligroContacto>& d) {
    d.field("damage", &peligroContacto::damage).field("golpes", &peligroContacto::golpes);
}

}  // namespace mx

// Contact damage of a level hazard.
#include "world/peligroContacto.h"

#include "core/Damage.h"
#include "core/physics/Collider2D.h"

namespace mx {

void peligroContacto::onTriggerEnter(Collider2D& other) {
    if (dealDamage(other.gameObject(), damage)) ++golpes;
}

void peligroContacto::describe(Describe<peligroContacto>& d) {
    d.field("damage", &peligroContacto::damage).field("golpes", &peligroContacto::golpes);
}

}  // namespace mx

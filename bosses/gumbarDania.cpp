// The shooting boss's contact damage.
#include "bosses/gumbarDania.h"

#include "core/physics/Collider.h"
#include "enemies/PlayerHit.h"

namespace mx {

// Passes a player's entry into the hit area on to the shared hit routine with this object's push
// and damage; other tags are ignored.
void gumbarDania::onAreaEnter(Collider& other) {
    if (other.object().tag() == "Player") hitPlayer(other, fuerzaEmpuje, damage);
}

void gumbarDania::describe(Describe<gumbarDania>& d) {
    d.field("fuerzaEmpuje", &gumbarDania::fuerzaEmpuje).field("damage", &gumbarDania::damage);
}

}  // namespace mx

// The guard on a virus's capsule collider.
#include "player/seguroCollider.h"

#include "core/Engine.h"
#include "core/physics/CapsuleCollider.h"
#include "core/protocols/Damage.h"

namespace mx {

void seguroCollider::onFrame() {
    if (get<CapsuleCollider>()) return;
    // The virus behaviour of its kind on this object, through its damage route; one whose
    // death is already under way (a hit that took its capsule) is left to it.
    const char* route = virusActual == tipoVirus::virusNormal   ? "bromwelComportamiento"
                        : virusActual == tipoVirus::virusMutado ? "virusMutadoComportamiento"
                                                                : nullptr;
    Damageable* virus = route ? DamageRoutes::global().findByKey(object(), route) : nullptr;
    if (!virus || virus->dying()) return;
    virus->RecibeDamage(100);
    engine().destroy(object());
}

void seguroCollider::describe(Describe<seguroCollider>& d) {
    d.enumField("virusActual", &seguroCollider::virusActual, {"virusNormal", "virusMutado"});
}

}  // namespace mx

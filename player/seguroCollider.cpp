// The guard on a virus's capsule collider.
#include "player/seguroCollider.h"

#include "core/Engine.h"
#include "core/physics/CapsuleCollider.h"
#include "enemies/bromwelComportamiento.h"
#include "enemies/virusMutadoComportamiento.h"

namespace mx {

namespace {

/// The virus behaviour V of the object while it is alive (not dying), else nullptr.
template <class V>
V* livingVirus(const SceneObject& o) {
    V* v = o.get<V>();
    return v && !v->muriendo() ? v : nullptr;
}

}  // namespace

void seguroCollider::onFrame() {
    if (get<CapsuleCollider>()) return;
    Damageable* virus = nullptr;
    if (virusActual == tipoVirus::virusNormal)
        virus = livingVirus<bromwelComportamiento>(object());
    else if (virusActual == tipoVirus::virusMutado)
        virus = livingVirus<virusMutadoComportamiento>(object());
    if (!virus) return;
    virus->RecibeDamage(100);
    engine().destroy(object());
}

void seguroCollider::describe(Describe<seguroCollider>& d) {
    d.enumField("virusActual", &seguroCollider::virusActual, {"virusNormal", "virusMutado"});
}

}  // namespace mx

// Switches a shield object off a while after a shield pickup touches it.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/physics/CircleCollider.h"

namespace mx {

/// A collider tagged "itemEscudoFuerza" entering its trigger area schedules DesactivarItem after
/// `tiempoDesactivar` s: it makes `escudoFuerza` inactive and disables `miCollider`. Other tags
/// are ignored.
class desactivarEscudoFuerza final : public Behaviour {
public:
    float tiempoDesactivar = 0;
    Handle<SceneObject> escudoFuerza;
    Handle<CircleCollider> miCollider;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<desactivarEscudoFuerza>& d);

private:
    void DesactivarItem();
};

}  // namespace mx

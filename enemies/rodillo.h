// A roller that runs left and right between its start and an end point of its parent's space.
#pragma once

#include "core/media/Animator.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Moves along `direccion` (its own axes) at `velocidad`; below its starting x it turns right,
/// past `posFinal.x` it turns left (both in its parent's space). Every frame it fires
/// "rodilloMovimientoInverso" while heading left, else "rodilloMovimiento"; its animator is
/// switched off at the start, so those show only where the scene switches it on again. It hurts
/// nobody by itself: `damageJugador`, `damage` and `fuerzaEmpuje` are for the scene's hazards.
class rodillo final : public Behaviour {
public:
    float velocidad = 0;
    Vec3 direccion{0, 0, 0};
    Vec3 posFinal{0, 0, 0};
    /// The local position at the first frame.
    Vec3 posInicio{0, 0, 0};
    Handle<Animator> miAnimador;
    int damageJugador = 0;
    int damage = 0;
    float fuerzaEmpuje = 0;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<rodillo>& d);
};

}  // namespace mx

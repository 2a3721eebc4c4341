// A tank that shuttles between two marker points, firing a facing trigger at each turn.
#pragma once

#include "core/media/Animator.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Heads for `startPos` first; from then on, each frame it stands on `pos1` or `pos2` it takes
/// the other end as its target and fires the trigger pair that `pos1bool` / `pos2bool` select.
/// Since the move lands exactly on an end point, each turn lasts one frame and fires once.
/// A `startPos` that is neither end leaves the tank standing there.
class movimientoTanque final : public Behaviour {
public:
    Handle<Transform> pos1;
    Handle<Transform> pos2;
    /// Units per second.
    float speed = 0;
    Handle<Transform> startPos;
    Handle<Animator> miAnimador;
    bool pos1bool = false;
    bool pos2bool = false;
    Vec3 nextPos{0, 0, 0};

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<movimientoTanque>& d);

private:
    void disparar(const char* trigger);
};

}  // namespace mx

// The shooting boss's mover: up and down and/or left and right between its start and an end
// point, faster as the player's points grow.
#pragma once

#include <cstdint>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// `posInicio` is the local position before the first frame. Each frame, when vertical, the
/// direction turns up below posInicio.y and down above posFinal.y and the object moves by
/// direccion * speed * dt in its parent's axes (where the bounds are; the facing rule turns the
/// object itself); then the same for horizontal with x (both flags move
/// it twice, with the direction last chosen). Last, from 1000 points of the player state on,
/// `speed` becomes the value of the player's band (4.5 up to 9 from 14000 on), used from the
/// next frame; below 1000 it keeps its scene value.
class movimientoGumbar final : public Behaviour {
public:
    float speed = 0;
    Vec3 direccion{0, 0, 0};
    Vec3 posFinal{0, 0, 0};
    Vec3 posInicio{0, 0, 0};
    bool movimientoVertical = false;
    bool movimientoHorizontal = false;

    void onFirstFrame() override;
    void onFrame() override;

    /// The speed for `puntos` points, or `current` below 1000.
    [[nodiscard]] static float speedForPoints(std::int32_t puntos, float current);

    static void describe(Describe<movimientoGumbar>& d);
};

}  // namespace mx

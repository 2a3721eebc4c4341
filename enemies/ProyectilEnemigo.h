// What the enemy projectiles (cannon ball and shout) share: they speed up with the player's
// points, hurt the player on contact and burst on the first thing they touch.
#pragma once

#include <cstdint>

#include "enemies/Proyectil.h"

namespace mx {

/// Base of balaCanon and gritoSordo (not registered itself). Removed 10 s after its first frame
/// if nothing else removed it first. After each frame's move `velocidad` follows the player's
/// points (velocidadPorPuntos), from the next frame on.
class ProyectilEnemigo : public Proyectil {
public:
    void onFirstFrame() override;
    void onFrame() override;
    /// Any collider: the player (tag "Player") takes `damage`; then, whatever it was, the shot
    /// bursts.
    void onAreaEnter(Collider& other) override;

    /// The speed for P points: 5.5 from 1000, 7 from 2000, then 0.25 more per thousand up to
    /// 10 from 14000; below 1000, `actual` (the scene's speed) stays.
    [[nodiscard]] static float velocidadPorPuntos(std::int32_t puntos, float actual);

protected:
    using Proyectil::Proyectil;

    template <class T>
    static void describeEnemigo(Describe<T>& d) {
        d.field("velocidad", static_cast<float T::*>(&T::velocidad))
            .field("damage", static_cast<int T::*>(&T::damage))
            .field("particulasImpacto", static_cast<TemplateRef T::*>(&T::particulasImpacto))
            .field("fuerzaEmpuje", static_cast<int T::*>(&T::fuerzaEmpuje))
            .field("miRigidbody", static_cast<Handle<Body> T::*>(&T::miRigidbody));
    }
};

}  // namespace mx

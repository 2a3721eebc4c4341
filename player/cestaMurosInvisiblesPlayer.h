// A wall that steps aside for a while after the player touches its trigger area.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// A touch by a collider tagged "Player" hides the wall's object `tiempoOcultar` seconds later
/// and shows it again `tiempoMostrar` seconds after that (named timers, which run while the
/// object is inactive). Every touch starts its own cycle.
class cestaMurosInvisiblesPlayer final : public Behaviour {
public:
    float tiempoOcultar = 0;
    float tiempoMostrar = 0;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<cestaMurosInvisiblesPlayer>& d);

private:
    void OcultarMuro();
    void MostrarMuro();
};

}  // namespace mx

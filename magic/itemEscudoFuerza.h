// A force-shield pickup for the shield named "escudoFuerza".
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "magic/ForceShieldSupport.h"

namespace mx {

/// A "Player" entering it finds the active object "escudoFuerza" (none: nothing happens),
/// keeps it in `escudoFuerza` and switches it on, pays 50 points, sets health to 100 when it
/// is below, plays `sonidoPowerUp` on the player and hides itself; DesactivarEscudo switches
/// the shield off `tiempoDesactivacionEscudo` s later and RestaurarItem shows the pickup again
/// `tiempoReactivarItem` s later (named timers, which run while it is hidden). Each pickup keeps
/// its own timers.
class itemEscudoFuerza final : public Behaviour, public ForceShieldPickup {
public:
    Handle<SceneObject> escudoFuerza;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<itemEscudoFuerza>& d);

private:
    template <class T>
    friend void describeShieldPickup(Describe<T>&, const char*, Handle<SceneObject> T::*);
    void DesactivarEscudo();
    void RestaurarItem();
};

}  // namespace mx

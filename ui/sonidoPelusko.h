// A character's voice line, played on the player when it leaves the character's area.
#pragma once

#include "core/media/Assets.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On an object with a sensor collider. When a collider tagged "Player" leaves the area:
/// `miSonidoPelusko` plays as a one-shot on the AudioSource of the player's object, this
/// object goes inactive and the named timer `RestaurarCollider` makes it active again after
/// `tiempoRestaurarCollider` seconds of game time (timers fire while their object is
/// inactive). Other tags are ignored. Once per exit, then not until re-armed.
class sonidoPelusko final : public Behaviour {
public:
    ClipRef miSonidoPelusko;
    float tiempoRestaurarCollider = 0;

    void onAreaLeave(Collider& other) override;
    static void describe(Describe<sonidoPelusko>& d);

private:
    void RestaurarCollider();
};

}  // namespace mx

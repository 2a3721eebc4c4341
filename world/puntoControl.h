// A checkpoint across a long level: the player who passes it comes back there after losing a
// life, not at the level's start.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Sits on an object with a sensor collider (the level's full height). A collider tagged
/// "Player" with `jugadorEstado` entering it moves that player's respawn point to this object's
/// x (keeping the respawn point's height and depth), but only forward: a checkpoint left of the
/// respawn point already taken changes nothing, so running back never loses one.
class puntoControl final : public Behaviour {
public:
    void onAreaEnter(Collider& other) override;

    static void describe(Describe<puntoControl>& d);
};

}  // namespace mx

// Turns an enemy's picture to face the way its path follower wants to go.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/physics/PathFollower.h"

namespace mx {

/// Every frame: a desired velocity of `seguidorRuta` with x >= 0.01 mirrors the object (local
/// scale (-1, 1, 1)), x <= -0.01 shows it as drawn, facing left (1, 1, 1); in between the
/// last facing stays.
class enemyGFX final : public Behaviour {
public:
    Handle<PathFollower> seguidorRuta;

    void onFrame() override;

    static void describe(Describe<enemyGFX>& d);
};

}  // namespace mx

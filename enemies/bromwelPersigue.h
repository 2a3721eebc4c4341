// A chaser that moves its object straight towards the player.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/object/Transform.h"

namespace mx {

/// Before its first frame takes the transform of the object tagged "Player" into `target`;
/// every frame moves towards it in the plane by at most `speed` × frame time (landing exactly
/// on it when closer), with z set to 0.
class bromwelPersigue final : public Behaviour {
public:
    float speed = 0;
    Handle<Transform> target;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<bromwelPersigue>& d);
};

}  // namespace mx

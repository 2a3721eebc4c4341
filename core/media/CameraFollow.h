// The camera rig's follow: keeps its object over the object with a tag (the player), as a
// phone game's camera rig does. Put the Camera on a child at local (0, 0), so that a shake of
// the child's local position (CameraShake) comes on top of the follow.
#pragma once

#include <string>

#include "core/Math.h"
#include "core/object/Behaviour.h"

namespace mx {

template <class T>
class Describe;

/// At the end of every frame its object's position becomes the target's plus `offset`, on the
/// axes it follows (across always, up and down with `followY`); z is kept. Without an active
/// object of the tag it stays where it is.
class CameraFollow final : public Behaviour {
public:
    std::string targetTag = "Player";
    bool followY = false;
    Vec2 offset{0, 0};

    void onFrameEnd() override;
    static void describe(Describe<CameraFollow>& d);
};

}  // namespace mx

// The camera rig's follow.
#include "core/media/CameraFollow.h"

#include "core/Engine.h"
#include "core/object/Registry.h"
#include "core/object/Transform.h"

namespace mx {

// Finds the tagged target anew each frame, so nothing dangles when it is replaced, then starts
// from the rig's own position and overwrites just the followed axes with the target's plus the
// offset.
void CameraFollow::onFrameEnd() {
    SceneObject* target = engine().findTagged(targetTag);
    if (!target) return;
    const Vec3 t = target->transform().position();
    Vec3 p = transform().position();
    p.x = t.x + offset.x;
    if (followY) p.y = t.y + offset.y;
    transform().setPosition(p);
}

void CameraFollow::describe(Describe<CameraFollow>& d) {
    d.field("targetTag", &CameraFollow::targetTag)
        .field("followY", &CameraFollow::followY)
        .field("offset", &CameraFollow::offset);
}

}  // namespace mx

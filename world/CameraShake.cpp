// The local-position shake.
#include "world/CameraShake.h"

#include "core/Random.h"
#include "core/object/Transform.h"

namespace mx {

// Jitters the object frame by frame around local (0, 0), then restores the position read at the
// start.
Sequence CameraShake::Shake(float duration, float magnitude) {
    const Vec3 original = transform().localPosition();
    float elapsed = 0;
    while (elapsed < duration) {
        const float x = random().range(-1.0f, 1.0f) * magnitude;
        const float y = random().range(-1.0f, 1.0f) * magnitude;
        transform().setLocalPosition({x, y, original.z});
        // With a duration of 0.5 and frames of 0.25, two offsets are shown and the third frame
        // restores.
        elapsed += frameDelta();
        co_await nextFrame();
    }
    transform().setLocalPosition(original);
}

void CameraShake::describe(Describe<CameraShake>&) {}

}  // namespace mx

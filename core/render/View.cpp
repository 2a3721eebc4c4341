// The player-following view.
#include "core/render/View.h"

#include <cmath>

#include "core/Engine.h"
#include "core/media/Camera.h"
#include "core/media/CameraNoise.h"
#include "core/object/Transform.h"

namespace mx {

WorldView FollowView::view(Engine& engine) {
    if (SceneObject* player = engine.findTagged("Player")) {
        const Vec3 p = player->transform().position();
        last_ = {p.x, centreY};
    }
    return {{last_.x, centreY}, halfHeight};
}

WorldView CameraView::view(Engine& engine) {
    const Camera* camera = Camera::main(engine);
    if (!camera) return fallback_.view(engine);
    const Vec3 p = camera->transform().position();
    WorldView v{{p.x, p.y}, camera->orthographicSize};
    // The rig's noise as a real shake: a smooth wobble of `amplitudeGain` units at a rate set by
    // `frequencyGain`, from game time, so a run and its replay shake alike.
    if (const auto* noise = camera->object().get<CameraNoise>();
        noise && noise->isLive() && noise->amplitudeGain > 0) {
        const float t = static_cast<float>(engine.clock().time) * noise->frequencyGain * kShakeRate;
        const Vec2 wobble{0.6f * std::sin(t) + 0.4f * std::sin(2.3f * t + 1.3f),
                          0.6f * std::sin(1.7f * t + 0.5f) + 0.4f * std::sin(3.1f * t + 2.1f)};
        v.centre += wobble * noise->amplitudeGain;
    }
    return v;
}

}  // namespace mx

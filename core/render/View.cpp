// The player-following view.
#include "core/render/View.h"

#include "core/Camera.h"
#include "core/Engine.h"
#include "core/Transform.h"

namespace mx {

WorldView FollowView::view(Engine& engine) {
    if (SceneObject* player = engine.findWithTag("Player")) {
        const Vec3 p = player->transform().position();
        last_ = {p.x, centreY};
    }
    return {{last_.x, centreY}, halfHeight};
}

WorldView CameraView::view(Engine& engine) {
    const Camera* camera = Camera::main(engine);
    if (!camera) return fallback_.view(engine);
    const Vec3 p = camera->transform().position();
    return {{p.x, p.y}, camera->orthographicSize};
}

}  // namespace mx

// The player-following view.
#include "core/render/View.h"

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

}  // namespace mx

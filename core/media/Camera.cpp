// View-to-world mapping of the orthographic camera and the main-camera lookup.
#include "core/media/Camera.h"

#include "core/Engine.h"
#include "core/object/Registry.h"

namespace mx {

// Shifts the view's 0 to 1 range to -1 to 1 around the camera's position and scales it by the half
// sizes. With size 5 and aspect 16:9, view x = 1 lies about 8.89 units along the right axis.
Vec3 Camera::viewportToWorldPoint(const Vec3& view) const {
    const Transform& t = transform();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect;
    return t.position() + t.right() * ((view.x - 0.5f) * 2.0f * halfW) +
           t.up() * ((view.y - 0.5f) * 2.0f * halfH) + t.forward() * view.z;
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    const Transform& t = transform();
    const Vec3 d = world - t.position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect;
    // A view of zero width puts every point at its middle, 0.5, instead of dividing by zero; the
    // height below is treated alike.
    const float x = halfW != 0 ? glm::dot(d, t.right()) / (2.0f * halfW) + 0.5f : 0.5f;
    const float y = halfH != 0 ? glm::dot(d, t.up()) / (2.0f * halfH) + 0.5f : 0.5f;
    return {x, y, glm::dot(d, t.forward())};
}

bool Camera::sees(const Vec3& world) const {
    const Vec3 v = worldToViewportPoint(world);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

Camera* Camera::main(const Engine& engine) {
    for (SceneObject* o : engine.findAllTagged("MainCamera"))
        for (Camera* c : o->getAll<Camera>())
            if (c->enabled()) return c;
    return nullptr;
}

bool Camera::seenByAny(const Engine& engine, const Vec3& world) {
    for (SceneObject* o : engine.liveObjects())
        if (o->activeInTree())
            for (Camera* c : o->getAll<Camera>())
                if (c->enabled() && c->sees(world)) return true;
    return false;
}

// Compares this call with the one before, so each watched object needs its own ViewWatch, asked
// once per frame. Seen, unseen, unseen gives false, true, false; coming back into view arms it
// again.
bool ViewWatch::left(const Engine& engine, const Vec3& position) {
    const bool now = Camera::seenByAny(engine, position);
    const bool leaving = seen_ && !now;
    seen_ = now;
    return leaving;
}

void Camera::describe(Describe<Camera>& d) {
    d.field("orthographicSize", &Camera::orthographicSize).field("aspect", &Camera::aspect);
}

}  // namespace mx

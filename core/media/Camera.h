// The orthographic 2D camera: what part of the world a view shows, the main camera of a scene,
// and whether an object is inside any camera's view.
#pragma once

#include "core/Math.h"
#include "core/object/Component.h"

namespace mx {

template <class T>
class Describe;

/// An orthographic camera looking along its object's forward axis. Its view is a rectangle
/// centred on the object's position, `orthographicSize` units from the centre to the top edge
/// and `orthographicSize` × `aspect` units to the side edges, along the object's up and right
/// axes (scale does not apply). Nothing draws through it yet; behaviours use the mapping.
///
/// The main camera is the first enabled camera, on an object active in the tree and tagged
/// "MainCamera", in creation order.
class Camera final : public Component {
public:
    /// Half the view's height, in world units.
    float orthographicSize = 5;
    /// View width over view height (16:9 by default, the bundled scenes' screen).
    float aspect = 16.0f / 9.0f;

    /// The world point of a view point: (0, 0) is the bottom-left corner of the view, (1, 1)
    /// the top right; z is the depth along the camera's forward axis.
    [[nodiscard]] Vec3 viewportToWorldPoint(const Vec3& view) const;
    /// The view point of a world point (the inverse of viewportToWorldPoint).
    [[nodiscard]] Vec3 worldToViewportPoint(const Vec3& world) const;
    /// Whether the world point lies in the view rectangle (edges included), whatever its depth.
    [[nodiscard]] bool sees(const Vec3& world) const;

    /// The scene's main camera, or nullptr.
    [[nodiscard]] static Camera* main(const Engine& engine);
    /// Whether any live camera of the scene sees the world point.
    [[nodiscard]] static bool seenByAny(const Engine& engine, const Vec3& world);

    static void describe(Describe<Camera>& d);
};

/// "Left every camera's view": tells, frame by frame, when an object that was seen by some
/// camera is seen by none any more (its position counts, not its outline). An object that was
/// never seen never leaves, so a scene without a camera removes nothing through it.
class ViewWatch {
public:
    /// True in the one call where the position went from seen by a camera to seen by none.
    bool left(const Engine& engine, const Vec3& position);
    [[nodiscard]] bool seen() const { return seen_; }

private:
    bool seen_ = false;
};

}  // namespace mx

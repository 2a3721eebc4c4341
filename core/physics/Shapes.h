// Collider outlines as the physics world builds them: boxes and circles placed in the frame of
// the body that carries the collider.
#pragma once

#include <cmath>

#include "core/Math.h"

namespace mx::physics {

/// Where a collider object's own axes lie in the frame of the body that carries it. Mirrored
/// objects (negative scale, a half turn about the vertical axis) are handled because every
/// outline is symmetric about its own axes.
struct ShapeFrame {
    Vec2 origin{0, 0};  ///< the collider object's origin, in body coordinates
    Vec2 axisX{1, 0};   ///< unit direction of the object's x axis
    Vec2 axisY{0, 1};   ///< unit direction of the object's y axis
    Vec2 scale{1, 1};   ///< absolute world scale along those axes

    /// A point given in the object's local units (before scale), in body coordinates.
    [[nodiscard]] Vec2 point(Vec2 local) const {
        return origin + axisX * (local.x * scale.x) + axisY * (local.y * scale.y);
    }
    /// Angle of the object's x axis in the body frame, radians.
    [[nodiscard]] float angle() const { return std::atan2(axisX.y, axisX.x); }
};

/// One primitive of a collider, in body coordinates.
struct ShapeDesc {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 centre{0, 0};
    float angle = 0;         ///< boxes: radians
    Vec2 halfExtents{0, 0};  ///< boxes
    float radius = 0;        ///< circles
    /// Share of the collider's density: a capsule's end circles take half, because their inner
    /// halves lie inside its box, so that the capsule weighs what its area says.
    float densityScale = 1;

    /// Same primitive within a tolerance far below anything a player could see (float noise
    /// from recomputing the placement must not rebuild shapes).
    [[nodiscard]] bool near(const ShapeDesc& o) const;
};

/// Smallest half extent or radius handed to Box2D (a zero-size outline has no area).
inline constexpr float kMinExtent = 0.001f;

}  // namespace mx::physics

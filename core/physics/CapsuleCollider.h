// A capsule-shaped 2D collider (the usual outline of a standing character).
#pragma once

#include "core/physics/Collider.h"

namespace mx {

/// Which way a capsule's long axis runs in its object's frame.
enum class CapsuleDirection2D { Vertical, Horizontal };

/// A capsule that fills `size` (local units, scaled by the object): a box with a half circle
/// at each end of its long axis (the direction). When the length along the direction is no
/// more than the width across it, the capsule is a circle of that width.
/// Box2D has no capsule; it is made of one box and two circles that act as one collider (one
/// contact per partner, one hit for a ray).
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    [[nodiscard]] CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D d);

    static void describe(Describe<CapsuleCollider>& d);

protected:
    void shapes(const physics::ShapeFrame& frame,
                std::vector<physics::ShapeDesc>& out) const override;

private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace mx

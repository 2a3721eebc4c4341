// The capsule collider's outline (a box and two circles) and scene fields.
#include "core/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "core/physics/EnumTraits.h"

namespace mx {

namespace physics {
// Builds a capsule from primitives Box2D has: a box for the straight part and a full circle at
// each end, or a single circle when there is no straight part left. The setters skip equal values
// and otherwise have the outline placed again.
template <>
struct EnumNames<CapsuleDirection2D> {
    static constexpr std::array<const char*, 2> names{"Vertical", "Horizontal"};
};
}  // namespace physics

template <>
struct FieldTraits<CapsuleDirection2D> : physics::NamedEnumTraits<CapsuleDirection2D> {};

void CapsuleCollider::setSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    outlineChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection2D d) {
    if (d == direction_) return;
    direction_ = d;
    outlineChanged();
}

void CapsuleCollider::shapes(const physics::ShapeFrame& f,
                             std::vector<physics::ShapeDesc>& out) const {
    using physics::ShapeDesc;
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float width = std::abs(size_.x) * f.scale.x;
    const float height = std::abs(size_.y) * f.scale.y;
    const float along = vertical ? height : width;
    const float across = vertical ? width : height;
    // The lower limit keeps a flat capsule from getting a circle of radius 0.
    const float radius = std::max(across * 0.5f, physics::kMinExtent);
    // The default size 0.5 by 1 at scale 1 gives radius 0.25 and half 0.25, so the tips lie 0.5
    // from the centre.
    const float half = along * 0.5f - radius;  // from the centre to each end circle's centre
    const Vec2 centre = f.point(offset());
    // Also catches a negative half, when the capsule is wider than long; a box of that extent
    // would be invalid.
    if (half <= physics::kMinExtent) {
        ShapeDesc circle;
        circle.kind = ShapeDesc::Kind::Circle;
        circle.centre = centre;
        circle.radius = radius;
        out.push_back(circle);
        return;
    }
    ShapeDesc box;
    box.kind = ShapeDesc::Kind::Box;
    box.centre = centre;
    box.angle = f.angle();
    box.halfExtents = vertical ? Vec2(radius, half) : Vec2(half, radius);
    out.push_back(box);
    const Vec2 axis = vertical ? f.axisY : f.axisX;
    for (const float side : {1.0f, -1.0f}) {
        ShapeDesc end;
        end.kind = ShapeDesc::Kind::Circle;
        end.centre = centre + axis * (side * half);
        end.radius = radius;
        // Half of each end circle lies over the box. At half density the two weigh as much as one
        // full circle, which is what both round ends together amount to.
        end.densityScale = 0.5f;
        out.push_back(end);
    }
}

void CapsuleCollider::describe(Describe<CapsuleCollider>& d) {
    describeCommon(d);
    d.property("size", &CapsuleCollider::size, &CapsuleCollider::setSize)
        .property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

}  // namespace mx

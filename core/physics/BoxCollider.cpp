// The box collider's outline and scene fields.
#include "core/physics/BoxCollider.h"

#include <cmath>

#include "core/object/Registry.h"

namespace mx {

// Turns a size and offset into one box description for the physics world, and reports outline
// changes only when the size really differs.
void BoxCollider::setSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    outlineChanged();
}

void BoxCollider::shapes(const physics::ShapeFrame& f, std::vector<physics::ShapeDesc>& out) const {
    physics::ShapeDesc box;
    box.kind = physics::ShapeDesc::Kind::Box;
    box.centre = f.point(offset());
    box.angle = f.angle();
    // The sign of the size is dropped: -2 at scale 3 gives a half extent of 3.
    box.halfExtents = {std::abs(size_.x) * f.scale.x * 0.5f, std::abs(size_.y) * f.scale.y * 0.5f};
    out.push_back(box);
}

void BoxCollider::describe(Describe<BoxCollider>& d) {
    describeCommon(d);
    d.property("size", &BoxCollider::size, &BoxCollider::setSize);
}

}  // namespace mx

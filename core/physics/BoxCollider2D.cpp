// The box collider's outline and scene fields.
#include "core/physics/BoxCollider2D.h"

#include <cmath>

#include "core/Registry.h"

namespace mx {

// Describes the collider to the physics world as a single box, and asks for a reshape only when
// the size really changes.
void BoxCollider2D::setSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    outlineChanged();
}

void BoxCollider2D::shapes(const physics::ShapeFrame& f,
                           std::vector<physics::ShapeDesc>& out) const {
    physics::ShapeDesc box;
    box.kind = physics::ShapeDesc::Kind::Box;
    box.centre = f.point(offset());
    box.angle = f.angle();
    // Box2D measures boxes from the centre, hence the half: a height of 4 at scale 0.5 gives 1.
    box.halfExtents = {std::abs(size_.x) * f.scale.x * 0.5f, std::abs(size_.y) * f.scale.y * 0.5f};
    out.push_back(box);
}

void BoxCollider2D::describe(Describe<BoxCollider2D>& d) {
    describeCommon(d);
    d.property("size", &BoxCollider2D::size, &BoxCollider2D::setSize);
}

}  // namespace mx

// The circle collider's outline and scene fields.
#include "core/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "core/object/Registry.h"

namespace mx {

// Turns a radius and offset into one circle description for the physics world, and reports outline
// changes only when the radius differs.
void CircleCollider::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    outlineChanged();
}

void CircleCollider::shapes(const physics::ShapeFrame& f,
                            std::vector<physics::ShapeDesc>& out) const {
    physics::ShapeDesc circle;
    circle.kind = physics::ShapeDesc::Kind::Circle;
    circle.centre = f.point(offset());
    // A circle cannot stretch, so the larger scale wins: radius 0.5 at scales 2 and 3 gives 1.5.
    circle.radius = std::abs(radius_) * std::max(f.scale.x, f.scale.y);
    out.push_back(circle);
}

void CircleCollider::describe(Describe<CircleCollider>& d) {
    describeCommon(d);
    d.property("radius", &CircleCollider::radius, &CircleCollider::setRadius);
}

}  // namespace mx

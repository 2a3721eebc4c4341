// A round 2D collider.
#pragma once

#include "core/physics/Collider.h"

namespace mx {

/// A circle of `radius` (local units, scaled by the larger of the object's x and y scales)
/// around the offset.
class CircleCollider final : public Collider {
public:
    [[nodiscard]] float radius() const { return radius_; }
    void setRadius(float r);

    static void describe(Describe<CircleCollider>& d);

protected:
    void shapes(const physics::ShapeFrame& frame,
                std::vector<physics::ShapeDesc>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace mx

// A round 2D collider.
#pragma once

#include "core/physics/Collider2D.h"

namespace mx {

/// A circle of `radius` (local units, scaled by the larger of the object's x and y scales)
/// around the offset.
class CircleCollider2D final : public Collider2D {
public:
    [[nodiscard]] float radius() const { return radius_; }
    void setRadius(float r);

    static void describe(Describe<CircleCollider2D>& d);

protected:
    void shapes(const physics::ShapeFrame& frame,
                std::vector<physics::ShapeDesc>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace mx

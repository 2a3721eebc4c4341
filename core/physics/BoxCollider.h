// A rectangular 2D collider.
#pragma once

#include "core/physics/Collider.h"

namespace mx {

/// A box of `size` (local units, scaled by the object), centred on the offset, turned with the
/// object.
class BoxCollider final : public Collider {
public:
    [[nodiscard]] Vec2 size() const { return size_; }
    void setSize(Vec2 s);

    static void describe(Describe<BoxCollider>& d);

protected:
    void shapes(const physics::ShapeFrame& frame,
                std::vector<physics::ShapeDesc>& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace mx

// A rectangular 2D collider.
#pragma once

#include "core/physics/Collider2D.h"

namespace mx {

/// A box of `size` (local units, scaled by the object), centred on the offset, turned with the
/// object.
class BoxCollider2D final : public Collider2D {
public:
    [[nodiscard]] Vec2 size() const { return size_; }
    void setSize(Vec2 s);

    static void describe(Describe<BoxCollider2D>& d);

protected:
    void shapes(const physics::ShapeFrame& frame,
                std::vector<physics::ShapeDesc>& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace mx

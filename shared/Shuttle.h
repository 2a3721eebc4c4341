// The turn of an object that shuttles between two bounds along one axis (the boss's mover,
// the roller, the bobbing pickup).
#pragma once

#include "core/Math.h"

namespace mx {

/// Below `low` the direction turns to `axis`, above `high` to the opposite (checked in that
/// order); between them it is left as it is, so a zero direction stays still there.
inline void turnAtBounds(Vec3& direccion, float value, float low, float high, const Vec3& axis) {
    if (value < low) direccion = axis;
    if (value > high) direccion = -axis;
}

}  // namespace mx

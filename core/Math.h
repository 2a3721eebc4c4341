// Vector, quaternion and colour types shared by the engine and the behaviours (GLM underneath).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// Linear colour with alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// A set of physics layers (bit n = layer n, 0-31).
struct LayerSet {
    std::uint32_t bits = 0;
    [[nodiscard]] bool contains(int layer) const {
        return layer >= 0 && layer < 32 && (bits >> layer) & 1u;
    }
    bool operator==(const LayerSet&) const = default;
    static LayerSet all() { return {0xffffffffu}; }
    /// The default layers of a ray cast: every layer but 2 ("Ignore Raycast"), for the objects
    /// that line-of-sight checks are meant to look through.
    static LayerSet defaultRaycast() { return {~(1u << kIgnoreRaycastLayer)}; }
    static constexpr int kIgnoreRaycastLayer = 2;
};

/// Rotation from Euler angles in degrees, applied about z, then x, then y.
Quat quatFromEuler(const Vec3& degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation (inverse of quatFromEuler).
Vec3 eulerFromQuat(const Quat& q);
/// Angles folded into [0, 360).
Vec3 normalizeEuler(Vec3 degrees);
/// The shortest rotation that takes direction `from` to direction `to` (none when either is
/// zero).
Quat fromToRotation(const Vec3& from, const Vec3& to);
/// Moves `current` toward `target` by at most `maxDelta`, landing exactly on the target.
float moveTowards(float current, float target, float maxDelta);
/// a - b, held at the ends of the 32-bit range instead of overflowing (health counters).
std::int32_t subtractClamped(std::int32_t a, std::int32_t b);
/// Moves `current` toward `target` in the x-y plane by at most `maxDelta`, landing exactly on
/// the target when it is that close; z becomes 0 (chasers and drifting pickups).
Vec3 moveTowardsPlanar(const Vec3& current, const Vec3& target, float maxDelta);
/// The double of the shortest decimal that reads back as `v` (0.3f gives 0.3, not
/// 0.30000001192092896): how dumps and the trace write a float, so that it prints as it was
/// written and reads back to the same float.
double shortestDecimal(float v);
/// Moves point `current` toward `target` by at most `maxDelta` units, landing exactly on it.
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
/// Whether two points are the same within 1e-5 units (squared distance below 1e-10).
bool nearlyEqual(const Vec3& a, const Vec3& b);

}  // namespace mx

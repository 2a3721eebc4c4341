// Euler/quaternion conversions in the engine's z-x-y order and small numeric helpers.
#include "core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace mx {

namespace {
constexpr double kDegrees = 57.29577951308232;  // per radian
constexpr float kDeg = static_cast<float>(kDegrees);

float fold(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;  // fmod of tiny negatives can round up to 360
    return a;
}
}  // namespace

Quat quatFromEuler(const Vec3& d) {
    const Quat qx = glm::angleAxis(d.x / kDeg, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(d.y / kDeg, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(d.z / kDeg, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 eulerFromQuat(const Quat& q) {
    // In double: near x = +-90 degrees y and z come from tiny matrix entries, and float noise
    // there turns the whole rotation by up to a degree.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    // glm matrices are column-major: m[col][row]. R = Ry * Rx * Rz.
    const double m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
    // x from sin and cos together: asin alone loses precision near +-90 degrees.
    const double cx = std::sqrt(m10 * m10 + m11 * m11);
    glm::dvec3 e;
    e.x = std::atan2(-m12, cx);
    if (cx > 1e-12) {
        e.y = std::atan2(m02, m22);
        e.z = std::atan2(m10, m11);
    } else {  // gimbal lock: put all of the remaining turn on y
        e.y = std::atan2(-m[0][2], m[0][0]);
        e.z = 0;
    }
    e *= kDegrees;
    // Snap values within float noise of a whole degree, so that (0, 180, 0) reads back exactly.
    for (int i = 0; i < 3; ++i) {
        const double r = std::round(e[i]);
        if (std::abs(e[i] - r) < 1e-3) e[i] = r;
    }
    return normalizeEuler(Vec3(e));
}

Vec3 normalizeEuler(Vec3 d) { return {fold(d.x), fold(d.y), fold(d.z)}; }

Quat fromToRotation(const Vec3& from, const Vec3& to) {
    // A zero direction has no rotation to it (a target at the very same place).
    if (glm::dot(from, from) < 1e-12f || glm::dot(to, to) < 1e-12f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(from), t = glm::normalize(to);
    const float c = glm::dot(f, t);
    if (c > 0.999999f) return Quat(1, 0, 0, 0);
    if (c < -0.999999f) {
        Vec3 axis = glm::cross(Vec3(1, 0, 0), f);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vec3(0, 1, 0), f);
        return glm::angleAxis(3.14159265358979f, glm::normalize(axis));
    }
    const Vec3 axis = glm::cross(f, t);
    Quat q(1 + c, axis.x, axis.y, axis.z);
    return glm::normalize(q);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

std::int32_t subtractClamped(std::int32_t a, std::int32_t b) {
    const std::int64_t r = std::int64_t{a} - std::int64_t{b};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        r, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

Vec3 moveTowardsPlanar(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec2 from(current.x, current.y), to(target.x, target.y);
    const Vec2 d = to - from;
    const float dist = glm::length(d);
    if (dist <= maxDelta || dist == 0) return {to.x, to.y, 0};
    const Vec2 p = from + d / dist * maxDelta;
    return {p.x, p.y, 0};
}

double shortestDecimal(float v) {
    if (!std::isfinite(v)) return v;
    // Nine significant digits always read back to the same float; fewer often do.
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(text, nullptr) == v) return std::strtod(text, nullptr);
    }
    return v;
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 d = target - current;
    const float dist = glm::length(d);
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

bool nearlyEqual(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace mx

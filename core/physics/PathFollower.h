// The path-following component: steers its object towards a target around static colliders and
// reports the velocity it wants, which game code may read (to turn a picture, for one).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/object/Behaviour.h"

namespace mx {

template <class T>
class Describe;
class Collider;
class Transform;

/// Follows `target` (or, while that is empty, the first active object tagged `targetTag`).
///
/// About every `repathInterval` seconds (0.75 to 1.25 of it, spread by the component's id) it
/// plans a path from its object to the target: the straight
/// line when no static collider lies within `clearance` of it, else a search over a grid of
/// `cellSize` cells (eight neighbours, no corner cutting; a cell is closed when it lies within
/// `clearance` of a wall's bounding box) reaching at most `searchRange` units beyond the box
/// around both ends. Static colliders are the solid ones without a body or on a
/// static body, on the layers of `obstacles`; sensors, moving bodies and the target's own
/// colliders never block. When no path exists it heads straight for the target.
///
/// Every physics step the desired velocity is `speed` towards the next waypoint (the target's
/// current position on the last leg), or zero within `stopDistance` of the target or without
/// one. With `canMove` it also steers its object's body towards it: the body's velocity changes
/// by at most `acceleration` units/s per second (0: it takes the desired velocity at once), so
/// a push or an impulse given by game code still shows; give a dynamic body a gravityScale of
/// 0. Without a body the transform moves at the desired velocity.
class PathFollower final : public Behaviour {
public:
    Handle<Transform> target;
    std::string targetTag;
    float speed = 3;
    float repathInterval = 0.5f;
    float cellSize = 0.5f;
    float clearance = 0.3f;
    float searchRange = 8;
    float stopDistance = 0.1f;
    float acceleration = 0;
    LayerSet obstacles = LayerSet::all();
    bool canMove = true;

    void onPhysicsStep() override;

    /// The velocity the follower wants, units per second (zero before its first step).
    [[nodiscard]] Vec2 desiredVelocity() const { return desired_; }
    /// The waypoints still ahead, the last one the target's position at the last planning.
    [[nodiscard]] const std::vector<Vec2>& path() const { return path_; }
    /// Plans again at the next physics step.
    void Repath() { nextPlanAt_ = -1; }

    /// Whether a collider blocks the path: solid, static, and not the follower's nor the
    /// target's own.
    [[nodiscard]] bool blocks(const Collider& c) const;
    /// Whether a circle of `clearance` at `p` touches a collider that blocks the path.
    [[nodiscard]] bool blocked(Vec2 p) const;
    /// Whether the band `clearance` wide on each side of the segment from `a` to `b` is free of
    /// blocking colliders (tested along its middle and its edges, and at `b`).
    [[nodiscard]] bool lineClear(Vec2 a, Vec2 b) const;

    static void describe(Describe<PathFollower>& d);

private:
    /// The clearance, never negative.
    [[nodiscard]] float room() const { return clearance > 0 ? clearance : 0.0f; }
    void plan(Vec2 from, Vec2 to);
    [[nodiscard]] bool search(Vec2 from, Vec2 to, std::vector<Vec2>& out) const;

    Vec2 desired_{0, 0};
    std::vector<Vec2> path_;
    double nextPlanAt_ = -1;
};

}  // namespace mx

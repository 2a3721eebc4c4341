// Path planning on a grid around static colliders, and the steering that follows the plan.
#include "core/physics/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "core/Engine.h"
#include "core/object/Registry.h"
#include "core/physics/Body.h"
#include "core/physics/Collider.h"
#include "core/physics/Physics.h"

namespace mx {

namespace {

constexpr std::size_t kMaxCells = 160000;  // larger searches head straight for the target
constexpr int kMaxExpansions = 2000;       // so does a search that finds no way in time

bool insideTree(const SceneObject& o, const Transform* root) {
    return root && (&o.transform() == root || o.transform().isChildOf(*root));
}

Vec2 planar(const Vec3& v) { return {v.x, v.y}; }

}  // namespace

bool PathFollower::blocks(const Collider& c) const {
    if (c.sensor()) return false;
    const Body* b = c.attachedBody();
    if (b && b->bodyType() != BodyType::Static) return false;
    return !insideTree(c.object(), &transform()) && !insideTree(c.object(), target.get());
}

bool PathFollower::blocked(Vec2 p) const {
    for (Collider* c : engine().physics().overlapCircleAll(p, room(), obstacles))
        if (blocks(*c)) return true;
    return false;
}

bool PathFollower::lineClear(Vec2 a, Vec2 b) const {
    const float length = glm::length(b - a);
    if (!(length > 1e-4f)) return !blocked(b);
    // Three rays, down the middle and along both edges of a band `clearance` wide on each
    // side; a ray that meets something that does not block (the target, a moving body) goes
    // on from just past it. Rays never see sensors, which never block either.
    const Vec2 dir = (b - a) / length;
    const Vec2 side(-dir.y, dir.x);
    Physics& physics = engine().physics();
    for (const float offset : {0.0f, room(), -room()}) {
        Vec2 origin = a + side * offset;
        float left = length;
        for (int pass = 0; pass < 8 && left > 0; ++pass) {
            const RayHit hit = physics.raycast(origin, dir, left, obstacles);
            if (!hit) break;
            if (blocks(*hit.collider)) return false;
            const float advance = std::max(hit.distance, 0.0f) + 0.01f;
            origin += dir * advance;
            left -= advance;
        }
    }
    // A band with clear edges may still end in a wall at the target.
    return !blocked(b);
}

bool PathFollower::search(Vec2 from, Vec2 to, std::vector<Vec2>& out) const {
    if (!(cellSize > 0) || !std::isfinite(cellSize)) return false;
    const auto cellOf = [&](float v) { return static_cast<int>(std::lround(v / cellSize)); };
    const int gi = cellOf(to.x - from.x), gj = cellOf(to.y - from.y);
    const int margin = static_cast<int>(std::ceil(std::max(0.0f, searchRange) / cellSize));
    const int i0 = std::min(0, gi) - margin, j0 = std::min(0, gj) - margin;
    const int w = std::abs(gi) + 2 * margin + 1, h = std::abs(gj) + 2 * margin + 1;
    if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > kMaxCells) return false;

    const auto index = [&](int i, int j) { return (j - j0) * w + (i - i0); };
    const auto centre = [&](int i, int j) {
        return from + Vec2(static_cast<float>(i), static_cast<float>(j)) * cellSize;
    };
    // The blocking colliders around the searched box, once: each cell is then tested against
    // their bounding boxes, without asking the physics world again.
    struct Box {
        Vec2 lower, upper;
    };
    std::vector<Box> walls;
    {
        const Vec2 lo = centre(i0, j0), hi = centre(i0 + w - 1, j0 + h - 1);
        const float reach = glm::length(hi - lo) * 0.5f + room() + cellSize;
        for (Collider* c :
             engine().physics().overlapCircleAll((lo + hi) * 0.5f, reach, obstacles)) {
            Box b;
            if (blocks(*c) && c->worldBounds(b.lower, b.upper)) walls.push_back(b);
        }
    }
    const auto wallNear = [&](Vec2 p) {
        for (const Box& b : walls) {
            const Vec2 q = glm::clamp(p, b.lower, b.upper);
            if (glm::dot(p - q, p - q) < room() * room()) return true;
        }
        return false;
    };
    enum : std::uint8_t { Unknown, Free, Wall };
    std::vector<std::uint8_t> state(static_cast<std::size_t>(w * h), Unknown);
    std::vector<float> cost(static_cast<std::size_t>(w * h), INFINITY);
    std::vector<int> parent(static_cast<std::size_t>(w * h), -1);
    const int start = index(0, 0), goal = index(gi, gj);
    state[static_cast<std::size_t>(start)] = Free;
    state[static_cast<std::size_t>(goal)] = Free;
    const auto free = [&](int i, int j) {
        if (i < i0 || j < j0 || i >= i0 + w || j >= j0 + h) return false;
        auto& s = state[static_cast<std::size_t>(index(i, j))];
        if (s == Unknown) s = wallNear(centre(i, j)) ? Wall : Free;
        return s == Free;
    };
    const auto heuristic = [&](int i, int j) {
        const float dx = static_cast<float>(std::abs(i - gi)),
                    dy = static_cast<float>(std::abs(j - gj));
        return (std::max(dx, dy) + 0.41421356f * std::min(dx, dy)) * cellSize;
    };

    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<std::size_t>(start)] = 0;
    open.push({heuristic(0, 0), start});
    bool found = false;
    for (int expanded = 0; !open.empty() && expanded < kMaxExpansions; ++expanded) {
        const auto [f, cur] = open.top();
        open.pop();
        if (cur == goal) {
            found = true;
            break;
        }
        const int ci = cur % w + i0, cj = cur / w + j0;
        const float g = cost[static_cast<std::size_t>(cur)];
        if (f > g + heuristic(ci, cj) + 1e-4f) continue;  // a stale entry
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) {
                if (!di && !dj) continue;
                const int ni = ci + di, nj = cj + dj;
                if (!free(ni, nj)) continue;
                if (di && dj && !(free(ci + di, cj) && free(ci, cj + dj))) continue;
                const float step = (di && dj ? 1.41421356f : 1.0f) * cellSize;
                const int n = index(ni, nj);
                if (g + step < cost[static_cast<std::size_t>(n)]) {
                    cost[static_cast<std::size_t>(n)] = g + step;
                    parent[static_cast<std::size_t>(n)] = cur;
                    open.push({g + step + heuristic(ni, nj), n});
                }
            }
    }
    if (!found) return false;

    // Cells back to the start, then only the corners (where the direction changes).
    std::vector<std::pair<int, int>> cells;
    for (int c = goal; c != start; c = parent[static_cast<std::size_t>(c)])
        cells.emplace_back(c % w + i0, c / w + j0);
    std::reverse(cells.begin(), cells.end());
    out.clear();
    std::pair<int, int> prev{0, 0};
    for (std::size_t k = 0; k + 1 < cells.size(); ++k) {
        const auto [i, j] = cells[k];
        const auto [ni, nj] = cells[k + 1];
        if (ni - i != i - prev.first || nj - j != j - prev.second) out.push_back(centre(i, j));
        prev = cells[k];
    }
    out.push_back(to);
    return true;
}

void PathFollower::plan(Vec2 from, Vec2 to) {
    path_.clear();
    if (lineClear(from, to) || !search(from, to, path_)) path_ = {to};
}

void PathFollower::onPhysicsStep() {
    if (target.empty() && !targetTag.empty())
        if (SceneObject* o = engine().findTagged(targetTag))
            target = o->transform().handle<Transform>();
    Transform* goalTransform = target.get();
    Body* body = get<Body>();
    const Vec2 pos = body ? body->position() : planar(transform().position());
    if (!goalTransform) {
        desired_ = {0, 0};
        path_.clear();
    } else {
        const Vec2 goal = planar(goalTransform->position());
        if (time() >= nextPlanAt_) {
            plan(pos, goal);
            // Spread over 0.75 to 1.25 intervals by the component's id, so that a swarm
            // created in one frame does not plan again all in one frame.
            const double spread =
                0.75 + 0.5 * std::fmod(static_cast<double>(id()) * 0.6180339887, 1.0);
            nextPlanAt_ = time() + std::max(repathInterval, 0.0f) * spread;
        }
        // Waypoints reached are dropped; the last leg aims at where the target is now.
        // (within half a cell, or within one step's travel for a fast follower).
        const float reached = std::max(cellSize * 0.5f, std::abs(speed) * frameDelta());
        while (path_.size() > 1 && glm::length(path_.front() - pos) <= reached)
            path_.erase(path_.begin());
        if (!path_.empty()) path_.back() = goal;
        const Vec2 aim = path_.empty() ? goal : path_.front();
        const Vec2 d = aim - pos;
        desired_ = glm::length(goal - pos) <= stopDistance || glm::length(d) == 0
                       ? Vec2(0, 0)
                       : glm::normalize(d) * speed;
    }
    if (!canMove) return;
    if (body && body->bodyType() != BodyType::Static) {
        Vec2 change = desired_ - body->velocity();
        const float most = acceleration * frameDelta();
        if (acceleration > 0 && glm::length(change) > most) change = glm::normalize(change) * most;
        body->setVelocity(body->velocity() + change);
    } else if (!body)
        transform().translate(Vec3(desired_ * frameDelta(), 0), Space::World);
}

void PathFollower::describe(Describe<PathFollower>& d) {
    d.field("target", &PathFollower::target)
        .field("targetTag", &PathFollower::targetTag)
        .field("speed", &PathFollower::speed)
        .field("repathInterval", &PathFollower::repathInterval)
        .field("cellSize", &PathFollower::cellSize)
        .field("clearance", &PathFollower::clearance)
        .field("searchRange", &PathFollower::searchRange)
        .field("stopDistance", &PathFollower::stopDistance)
        .field("acceleration", &PathFollower::acceleration)
        .field("obstacles", &PathFollower::obstacles)
        .field("canMove", &PathFollower::canMove);
    d.state("desiredVelocity", &PathFollower::desiredVelocity).state("path", &PathFollower::path);
    d.op("Repath", &PathFollower::Repath);
}

}  // namespace mx

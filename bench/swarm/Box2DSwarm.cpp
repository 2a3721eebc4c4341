// box2d-swarm: the swarm workload written directly on Box2D 2.4 with nothing but the loop, the
// yardstick of the engine's physics-heavy scenes (bench/README.md gives the workload and the
// figures it prints).
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "bench/swarm/Swarm.h"

namespace {

/// Counts the begin-contacts of a virus's hit area with the player's fixture and records the
/// viruses hit, to be moved after the step.
struct Listener final : b2ContactListener {
    b2Fixture* player = nullptr;
    std::vector<int> hit;
    long hits = 0;
    void BeginContact(b2Contact* c) override {
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (b == player) std::swap(a, b);
        if (a != player || !b->IsSensor()) return;
        ++hits;
        hit.push_back(static_cast<int>(b->GetUserData().pointer) - 1);
    }
};

b2Body* makeBody(b2World& world, swarm::Point p) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(p.x, p.y);
    return world.CreateBody(&def);
}

b2Fixture* makeCircle(b2Body& body, float radius, bool sensor, std::uintptr_t tag) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef def;  // friction 0.2, restitution 0
    def.shape = &circle;
    def.density = sensor ? 0.0f : 1.0f;
    def.isSensor = sensor;
    def.userData.pointer = tag;
    return body.CreateFixture(&def);
}

}  // namespace

int main(int argc, char** argv) {
    swarm::Options opt;
    if (!swarm::parseOptions(argc, argv, opt, false)) {
        std::fprintf(stderr, "usage: box2d-swarm N [--frames F]\n");
        return 1;
    }
    b2World world(b2Vec2(0, 0));  // sleeping allowed, warm starting and continuous on
    Listener listener;
    world.SetContactListener(&listener);

    b2Body* player = makeBody(world, {20, 0});
    listener.player = makeCircle(*player, swarm::kBodyRadius, false, 0);

    swarm::ParkMiller random;
    std::vector<b2Body*> viruses;
    viruses.reserve(static_cast<size_t>(opt.n));
    for (int i = 0; i < opt.n; ++i) {
        b2Body* v = makeBody(world, swarm::ringPoint(random));
        makeCircle(*v, swarm::kBodyRadius, false, 0);
        makeCircle(*v, swarm::kHitRadius, true, static_cast<std::uintptr_t>(i) + 1);
        viruses.push_back(v);
    }

    double accumulator = 0;
    long steps = 0;
    for (int frame = 0; frame < opt.frames; ++frame) {
        const b2Vec2 target = player->GetPosition();
        for (b2Body* v : viruses) {
            const b2Vec2& p = v->GetPosition();
            const swarm::Point u = swarm::chase({p.x, p.y}, {target.x, target.y});
            v->SetLinearVelocity({u.x, u.y});
        }
        accumulator += swarm::kFrame;
        while (accumulator >= swarm::kStep) {
            const b2Vec2& p = player->GetPosition();
            const swarm::Point v = swarm::orbitVelocity(steps, {p.x, p.y});
            player->SetLinearVelocity({v.x, v.y});
            world.Step(swarm::kStepF, swarm::kVelocityIterations, swarm::kPositionIterations);
            ++steps;
            // After the step: each virus hit moves to the ring, once, in ascending order.
            std::sort(listener.hit.begin(), listener.hit.end());
            listener.hit.erase(std::unique(listener.hit.begin(), listener.hit.end()),
                               listener.hit.end());
            for (int i : listener.hit) {
                b2Body* virus = viruses[static_cast<size_t>(i)];
                const swarm::Point q = swarm::ringPoint(random);
                virus->SetTransform({q.x, q.y}, virus->GetAngle());
                virus->SetLinearVelocity({0, 0});
                virus->SetAngularVelocity(0);
            }
            listener.hit.clear();
            accumulator -= swarm::kStep;
        }
    }
    double checksum = 0;
    for (b2Body* v : viruses) checksum += v->GetPosition().x;
    // Box2D 2.4.1 still reports itself as 2.4.0 (b2_version), so the name stays plain.
    swarm::printResult("box2d", opt, steps, listener.hits, checksum);
    return 0;
}

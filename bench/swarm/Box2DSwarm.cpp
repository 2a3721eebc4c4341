// box2d-swarm: the swarm workload written directly on Box2D 2.4, the yardstick of the engine's
// physics-heavy scenes. It repeats the engine's frame loop exactly (frames of 1/60 s, fixed steps
// of 0.02 s through a double accumulator, at most five a frame), creates bodies and fixtures in
// the engine's order and sets velocities at the same points of the frame, so that its hits and
// checksum match morbelix-swarm's.
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "bench/swarm/Swarm.h"

namespace {

/// Records the viruses whose hit area began touching the player during a step.
struct Listener final : b2ContactListener {
    b2Fixture* player = nullptr;
    std::vector<int> hits;
    void BeginContact(b2Contact* c) override {
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (b == player) std::swap(a, b);
        if (a != player || !b->IsSensor()) return;
        hits.push_back(static_cast<int>(b->GetUserData().pointer) - 1);
    }
};

b2Body* makeBody(b2World& world, swarm::Point p) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(p.x, p.y);
    def.angularDamping = swarm::kAngularDamping;
    def.allowSleep = false;
    return world.CreateBody(&def);
}

b2Fixture* makeCircle(b2Body& body, float radius, bool sensor, std::uintptr_t tag) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef def;
    def.shape = &circle;
    def.density = sensor ? 0.0f : 1.0f;
    def.friction = swarm::kFriction;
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
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    Listener listener;
    world.SetContactListener(&listener);

    const swarm::Point start = swarm::orbitPoint(0);
    b2Body* player = makeBody(world, start);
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

    // The engine's clock: a float frame time added to a double accumulator.
    const double step = swarm::kStep;
    double accumulator = 0, stepTime = 0;
    long steps = 0, hits = 0;
    for (int frame = 0; frame < opt.frames; ++frame) {
        accumulator += swarm::kFrame;
        int inFrame = 0;
        while (accumulator + 1e-7 >= step) {
            if (inFrame == swarm::kMaxStepsPerFrame) {
                accumulator = 0;
                break;
            }
            accumulator -= step;
            ++inFrame;
            ++steps;
            stepTime += step;
            const b2Vec2& p = player->GetPosition();
            const swarm::Point v = swarm::stepVelocity(
                swarm::orbitPoint(static_cast<float>(stepTime)), {p.x, p.y}, swarm::kStep);
            player->SetLinearVelocity({v.x, v.y});
            world.Step(swarm::kStep, 8, 3);
            // After the step: each virus hit moves to the ring, in ascending order.
            std::sort(listener.hits.begin(), listener.hits.end());
            for (int i : listener.hits) {
                b2Body* virus = viruses[static_cast<size_t>(i)];
                const swarm::Point q = swarm::ringPoint(random);
                virus->SetTransform({q.x, q.y}, virus->GetAngle());
                virus->SetLinearVelocity({0, 0});
                ++hits;
            }
            listener.hits.clear();
        }
        if (accumulator < 0) accumulator = 0;
        const b2Vec2& target = player->GetPosition();
        for (b2Body* v : viruses) {
            const b2Vec2& p = v->GetPosition();
            const swarm::Point u = swarm::chase({p.x, p.y}, {target.x, target.y});
            v->SetLinearVelocity({u.x, u.y});
        }
    }
    double checksum = 0;
    for (b2Body* v : viruses) checksum += v->GetPosition().x;
    swarm::printResult("box2d", opt, steps, hits, checksum);
    return 0;
}

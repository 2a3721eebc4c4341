// Rigid bodies: gravity, forces and impulses, mass, and the sync with transforms both ways.
#include <algorithm>
#include <cmath>

#include "tests/physics/PhysicsFixture.h"

using namespace mx;
using namespace mx::test;

namespace {
using BodyTest = PhysicsTest;
}

TEST_F(BodyTest, FallsUnderGravityByItsScale) {
    // Box2D integrates velocity first, so after n steps y = g dt^2 n(n+1)/2.
    const float g = -9.81f, n = 50;
    const float fall = g * kStep * kStep * n * (n + 1) / 2;
    for (const float scale : {1.0f, 0.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        SceneObject& o = at("box", {0, 10});
        auto& rb = body(o, BodyType::Dynamic, scale);
        box(o, {1, 1});
        steps(static_cast<int>(n));
        EXPECT_NEAR(o.transform().position().y, 10 + fall * scale, 1e-3f);
        EXPECT_NEAR(rb.velocity().y, g * scale * n * kStep, 1e-3f);
        EXPECT_NEAR(rb.position().y, o.transform().position().y, 1e-5f);
        e.removeNow(o);
    }
}

TEST_F(BodyTest, FallsWithoutASolidColliderWeighingItsMassOrOne) {
    // Box2D gives a dynamic body that weighs nothing a mass of 1; gravity, velocity and forces
    // act on it as on any other.
    enum class Parts { None, Sensor, Disabled, DisabledAndSensor };
    struct Case {
        const char* what;
        Parts parts;
        float massSetting;  // 0: not set
        float mass;         // what the body weighs
    };
    const float g = -9.81f, n = 25;
    const float fall = g * kStep * kStep * n * (n + 1) / 2;
    for (const Case c : {Case{"no collider", Parts::None, 0, 1}, Case{"mass 1", Parts::None, 1, 1},
                         Case{"mass 4", Parts::None, 4, 4}, Case{"a sensor", Parts::Sensor, 0, 1},
                         Case{"a sensor, mass 1", Parts::Sensor, 1, 1},
                         Case{"a disabled box", Parts::Disabled, 0, 1},
                         Case{"disabled box and sensor", Parts::DisabledAndSensor, 2, 2}}) {
        SCOPED_TRACE(c.what);
        SceneObject& o = at("piedra", {3, 10});
        auto& rb = body(o, BodyType::Dynamic, 1);
        if (c.massSetting > 0) rb.setMass(c.massSetting);
        if (c.parts == Parts::Sensor || c.parts == Parts::DisabledAndSensor)
            circle(at("zona", {0, 0}, &o), 1, true);
        if (c.parts == Parts::Disabled || c.parts == Parts::DisabledAndSensor)
            box(o, {1, 1}).setEnabled(false);
        steps(static_cast<int>(n));
        EXPECT_NEAR(o.transform().position().y, 10 + fall, 1e-3f);
        EXPECT_NEAR(rb.velocity().y, g * n * kStep, 1e-3f);
        EXPECT_FLOAT_EQ(rb.mass(), c.mass);
        // A push of 10 for one step changes the velocity by 10 / mass * dt, an impulse of 2 by
        // 2 / mass.
        rb.setGravityScale(0);
        rb.setVelocity({0, 0});
        rb.applyForce({10, 0});
        steps(1);
        EXPECT_NEAR(rb.velocity().x, 10 / c.mass * kStep, 1e-4f);
        rb.applyImpulse({2, 0});
        EXPECT_NEAR(rb.velocity().x, 10 / c.mass * kStep + 2 / c.mass, 1e-4f);
        e.removeNow(o);
    }
}

TEST_F(BodyTest, SleepingBodiesWakeWhenWhatHoldsThemChanges) {
    // A box at rest on a static floor falls asleep; Box2D alone would leave it hanging when its
    // floor goes or moves, or gravity turns, and never see a static sensor moved onto it.
    enum class Change { None, FloorDisabled, FloorMoved, GravityUp, GravityScale, SensorOver };
    struct Case {
        const char* what;
        Change change;
        float dy;  // how far the box goes in 10 steps: down, up or nowhere
    };
    physics.sleeping = true;
    for (const Case c :
         {Case{"nothing", Change::None, 0}, Case{"floor off", Change::FloorDisabled, -1},
          Case{"floor moved", Change::FloorMoved, -1}, Case{"gravity up", Change::GravityUp, 1},
          Case{"gravity scale", Change::GravityScale, 1},
          Case{"sensor over it", Change::SensorOver, 0}}) {
        SCOPED_TRACE(c.what);
        physics.gravity = Physics::kDefaultGravity;
        SceneObject& floor = at("suelo", {0, -0.5f});
        auto& floorBox = box(floor, {10, 1});
        SceneObject& o = at("caja", {0, 0.6f});
        auto& rb = body(o, BodyType::Dynamic, 1);
        box(o, {1, 1});
        probe(o);
        SceneObject& zone = at("zona", {20, 0});
        box(zone, {4, 4}, true);
        steps(100);  // settles and sleeps
        forget();
        const float y = o.transform().position().y;
        switch (c.change) {
            case Change::None:
                break;
            case Change::FloorDisabled:
                floorBox.setEnabled(false);
                break;
            case Change::FloorMoved:
                moveTo(floor, {30, -0.5f});
                break;
            case Change::GravityUp:
                physics.gravity = {0, 9.81f};
                break;
            case Change::GravityScale:
                rb.setGravityScale(-1);
                break;
            case Change::SensorOver:
                moveTo(zone, {0, 0.5f});
                break;
        }
        steps(10);
        const float dy = o.transform().position().y - y;
        if (c.dy == 0)
            EXPECT_NEAR(dy, 0, 1e-4f);
        else
            EXPECT_GT(dy * c.dy, 0.05f);
        const auto log = lines();
        EXPECT_EQ(std::count(log.begin(), log.end(), "caja:enter:zona"),
                  c.change == Change::SensorOver ? 1 : 0);
        for (SceneObject* x : {&floor, &o, &zone}) e.removeNow(*x);
    }
    physics.sleeping = false;
    physics.gravity = Physics::kDefaultGravity;
}

TEST_F(BodyTest, ImpulseChangesVelocityAtOnceForceOverOneStep) {
    struct Case {
        bool impulse;
        float before;  // vertical velocity right after the call
        float after;   // after one step
    };
    // Mass 8: an impulse of 400 adds 50 at once; a force of 400 adds 400 / 8 * 0.02 in a step.
    for (const Case c : {Case{true, 50, 50}, Case{false, 0, 1}}) {
        SceneObject& o = at("enemy", {0, 0});
        auto& rb = body(o);
        box(o, {1, 1});
        rb.setMass(8);
        steps(1);
        if (c.impulse)
            rb.applyImpulse({0, 400});
        else
            rb.applyForce({0, 400});
        EXPECT_NEAR(rb.velocity().y, c.before, 1e-4f);
        steps(1);
        EXPECT_NEAR(rb.velocity().y, c.after, 1e-4f);
        EXPECT_NEAR(o.transform().position().y, c.after * kStep, 1e-4f);
        e.removeNow(o);
    }
}

TEST_F(BodyTest, MassFollowsDensityUntilSet) {
    SceneObject& o = at("player", {0, 0});
    auto& rb = body(o);
    auto& capsule = o.add<CapsuleCollider>();
    capsule.setSize({1, 3});
    // A sensor hit area on a child adds no weight.
    circle(at("hitArea", {0, 2}, &o), 1, true);
    steps(1);
    // Box 1 x 2 plus two half circles of radius 0.5.
    EXPECT_NEAR(rb.mass(), 2 + 3.14159265f * 0.25f, 1e-3f);
    capsule.setDensity(2);
    EXPECT_NEAR(rb.mass(), 2 * (2 + 3.14159265f * 0.25f), 1e-3f);
    rb.setMass(5);
    capsule.setSize({1, 5});  // an explicit mass outlasts outline changes
    EXPECT_FLOAT_EQ(rb.mass(), 5);
    rb.setMass(0);
    EXPECT_NEAR(rb.mass(), 2 * (4 + 3.14159265f * 0.25f), 1e-3f);
}

TEST_F(BodyTest, TransformMovesCarryTheBodyOnlyWhenTheyHappen) {
    SceneObject& parent = at("platform", {0, 0});
    SceneObject& free = at("free", {0, 0});
    SceneObject& child = at("rider", {1, 0}, &parent);
    SceneObject& faller = at("faller", {0, 20});
    auto& freeBody = body(free);
    auto& childBody = body(child);
    body(faller, BodyType::Dynamic, 1);
    for (SceneObject* o : {&free, &child, &faller}) box(*o, {0.5f, 0.5f});
    steps(30);
    // Bodies that only physics moves, or that nothing moves, are never put back by hand.
    EXPECT_EQ(physics.transformMoves(), 0u);
    EXPECT_LT(faller.transform().position().y, 20);

    moveTo(free, {5, 3});
    parent.transform().setPosition({0, -4, 0});
    steps(1);
    EXPECT_EQ(physics.transformMoves(), 2u);
    EXPECT_NEAR(freeBody.position().x, 5, 1e-5f);
    EXPECT_NEAR(freeBody.position().y, 3, 1e-5f);
    EXPECT_NEAR(childBody.position().x, 1, 1e-5f);
    EXPECT_NEAR(childBody.position().y, -4, 1e-5f);
    // The body stays where it was put, and the transform stays with it.
    steps(10);
    EXPECT_EQ(physics.transformMoves(), 2u);
    EXPECT_NEAR(free.transform().position().x, 5, 1e-5f);
    EXPECT_NEAR(child.transform().position().y, -4, 1e-5f);
}

TEST_F(BodyTest, VelocityMovesTheTransformAndKeepsItsZ) {
    SceneObject& o = at("shot", {0, 0});
    o.transform().setPosition({0, 0, -2});
    auto& rb = body(o, BodyType::Kinematic);
    circle(o, 0.2f, true);
    rb.setVelocity({10, 0});
    steps(5);
    EXPECT_NEAR(o.transform().position().x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(o.transform().position().z, -2);
    EXPECT_EQ(physics.transformMoves(), 0u);
}

TEST_F(BodyTest, MoveToReachesTheTargetInOneStepAndKeepsTheVelocity) {
    SceneObject& o = at("lift", {0, 0});
    auto& rb = body(o, BodyType::Kinematic);
    box(o, {2, 0.5f});
    steps(1);
    rb.moveTo({1, 1.5f});
    steps(1);
    EXPECT_NEAR(rb.position().x, 1, 1e-4f);
    EXPECT_NEAR(o.transform().position().y, 1.5f, 1e-4f);
    EXPECT_EQ(rb.velocity(), Vec2(0, 0));
    steps(1);
    EXPECT_NEAR(rb.position().y, 1.5f, 1e-4f);
}

TEST_F(BodyTest, RotationFollowsPhysicsUnlessFrozenAndKeepsAMirror) {
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        SceneObject& o = at("wheel", {0, 0});
        o.transform().setEulerAngles({0, 180, 0});  // mirrored sprite
        auto& rb = body(o);
        circle(o, 0.5f);
        rb.setFixedRotation(frozen);
        rb.setAngularVelocity(90);
        steps(50);
        const Vec3 up = o.transform().up();
        if (frozen) {
            EXPECT_NEAR(up.x, 0, 1e-4f);
        } else {
            // A quarter turn counter-clockwise (less the default angular damping).
            EXPECT_LT(up.x, -0.9f);
        }
        // Still mirrored: its forward axis points away from the camera as before.
        EXPECT_NEAR(o.transform().forward().z, -1, 1e-4f);
        e.removeNow(o);
    }
}

TEST_F(BodyTest, InactiveBodyLeavesTheWorldAndComesBackWithItsVelocity) {
    SceneObject& o = at("walker", {0, 0});
    auto& rb = body(o);
    box(o, {1, 1});
    rb.setVelocity({1, 0});
    steps(10);
    o.setActive(false);
    steps(10);
    EXPECT_NEAR(o.transform().position().x, 0.2f, 1e-4f);
    EXPECT_FALSE(physics.raycast({0.2f, 5}, {0, -1}));
    o.setActive(true);
    steps(10);
    EXPECT_NEAR(o.transform().position().x, 0.4f, 1e-4f);
}

// Values Box2D cannot take never reach it: a body moved out of the world, or given a speed or
// a push that is not a number, or so large a push that it flies out, leaves the physics (and
// its contacts) until code brings it back, and nothing asserts.
TEST_F(BodyTest, ABodyOutsideTheWorldLeavesThePhysicsUntilItIsBack) {
    SceneObject& floor = at("Suelo", {0, 0});
    box(floor, {4, 1}, true);
    probe(floor);
    SceneObject& o = at("Caja", {0, 0});
    Body& rb = body(o);
    circle(o, 0.5f);
    steps(1);
    ASSERT_EQ(lines(), std::vector<std::string>{"Suelo:enter:Caja"});

    testing::internal::CaptureStderr();
    moveTo(o, {1e30f, 0});
    steps(1);
    EXPECT_EQ(lines().back(), "Suelo:exit:Caja");
    rb.setVelocity({NAN, 0});  // refused
    rb.applyImpulse({INFINITY, 0});
    steps(2);
    moveTo(o, {0, 0});
    steps(1);
    EXPECT_EQ(lines().back(), "Suelo:enter:Caja");
    EXPECT_EQ(rb.velocity(), Vec2(0, 0));

    // A finite push too large for the float range sends it out of the world.
    rb.applyImpulse({3e38f, 3e38f});
    steps(2);
    EXPECT_EQ(lines().back(), "Suelo:exit:Caja");
    EXPECT_TRUE(std::isfinite(o.transform().position().x));  // its last place in the world
    const std::string notes = testing::internal::GetCapturedStderr();
    EXPECT_NE(notes.find("Body on 'Caja' takes no part in the physics: it left the world"),
              std::string::npos)
        << notes;
}

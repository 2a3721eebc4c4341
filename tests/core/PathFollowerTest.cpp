// The path follower: straight at the target in the open, around a wall when the line is
// blocked, and still at the target.
#include <gtest/gtest.h>

#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/CircleCollider.h"
#include "core/physics/PathFollower.h"
#include "core/physics/Physics.h"
#include "core/scene/StateDump.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

// Runs a path follower in a world without gravity and checks the velocity it wants, the path it
// plans and where its body goes. build() must come first in a test, since it fills the pointers
// that the checks and pos() read; wall() can then put an obstacle in the way. Each test runs
// frames before it reads the follower's plan.
struct Follow : ::testing::Test {
    World w;
    SceneObject* goal = nullptr;
    PathFollower* ai = nullptr;
    Body* body = nullptr;

    void build(Vec3 from, Vec3 to) {
        Engine& e = w.engine;
        e.physics().gravity = {0, 0};
        goal = &e.createObject("meta");
        goal->setTag("Player");
        goal->transform().setPosition(to);
        SceneObject& me = e.createObject("seguidor");
        me.transform().setPosition(from);
        body = &me.add<Body>();
        me.add<CircleCollider>().setRadius(0.25f);
        ai = &me.add<PathFollower>();
        ai->targetTag = "Player";
        ai->speed = 4;
        e.loadTree(*goal);
        e.loadTree(me);
    }
    SceneObject& wall(Vec3 at, Vec2 size) {
        SceneObject& o = w.engine.createObject("muro");
        o.transform().setPosition(at);
        o.add<BoxCollider>().setSize(size);
        w.engine.loadTree(o);
        return o;
    }
    [[nodiscard]] Vec2 pos() const { return body->position(); }
};

TEST_F(Follow, HeadsStraightForTheTargetInTheOpenAndStopsThere) {
    build({0, 0, 0}, {6, 0, 0});
    w.frames(2);
    EXPECT_NEAR(ai->desiredVelocity().x, 4, 1e-4);
    EXPECT_NEAR(ai->desiredVelocity().y, 0, 1e-4);
    EXPECT_EQ(ai->path().size(), 1u);
    // Six units at speed 4 take 1.5 s, so 2.5 s leaves time to arrive and come to rest.
    w.run(2.5f);
    EXPECT_NEAR(glm::length(pos() - Vec2(6, 0)), 0, ai->stopDistance + 0.1f);
    EXPECT_EQ(ai->desiredVelocity(), Vec2(0, 0));
}

TEST_F(Follow, GoesAroundAWallThatBlocksTheLine) {
    build({0, 0, 0}, {8, 0, 0});
    // Centred on (4, 0), the wall covers y from -3 to 3 and cuts the straight line, so a way round
    // needs a point with |y| above 3.
    SceneObject& muro = wall({4, 0, 0}, {0.5f, 6});
    w.frames(2);
    ASSERT_GT(ai->path().size(), 1u) << "the straight line is blocked";
    bool aroundTheEnd = false;
    for (const Vec2& p : ai->path()) {
        EXPECT_FALSE(ai->blocked(p)) << p.x << ", " << p.y;
        aroundTheEnd = aroundTheEnd || std::abs(p.y) > 3;
    }
    EXPECT_TRUE(aroundTheEnd);
    // The dump shows what it wants and the path it planned.
    nlohmann::ordered_json shown;
    const auto dump = dumpState(w.engine);
    for (const auto& obj : dump["objects"])
        if (obj["name"] == "seguidor")
            for (const auto& c : obj["components"])
                if (c["type"] == "PathFollower") shown = c["state"];
    // If the search above matched nothing, shown is still null with size 0, and this assert ends
    // the test before path[0] is indexed.
    ASSERT_EQ(shown["path"].size(), ai->path().size());
    EXPECT_NEAR(shown["path"][0][1].get<float>(), ai->path()[0].y, 1e-4);
    EXPECT_NEAR(shown["desiredVelocity"][0].get<float>(), ai->desiredVelocity().x, 1e-4);
    EXPECT_GT(glm::length(ai->desiredVelocity()), 3.9f);
    double closest = 100;
    // 8 s at 60 frames a second allow 32 units at speed 4; the way past the wall's end takes a
    // little over 10.
    for (int i = 0; i < 60 * 8; ++i) {
        w.frames(1);
        closest = std::min<double>(closest, glm::length(pos() - Vec2(8, 0)));
    }
    EXPECT_LT(closest, 0.3) << "reached the target";
    // A moving body or a sensor is no wall: the line is clear again.
    muro.get<BoxCollider>()->setSensor(true);
    EXPECT_TRUE(ai->lineClear({0, 0}, {8, 0}));
}

TEST_F(Follow, WithoutATargetItWantsNothing) {
    build({0, 0, 0}, {6, 0, 0});
    // The goal loses its tag, the direct target is emptied and the follower looks for a tag no
    // object here has, so neither route leads to the goal.
    goal->setTag("Untagged");
    ai->target = {};
    ai->targetTag = "Nadie";
    w.frames(3);
    EXPECT_EQ(ai->desiredVelocity(), Vec2(0, 0));
    EXPECT_EQ(body->velocity(), Vec2(0, 0));
}

}  // namespace
}  // namespace mx::test

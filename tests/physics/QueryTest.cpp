// Ray casts and circle overlaps: masks, distances, sensors, and a world that changed since the
// last step.
#include <cmath>

#include "core/object/Registry.h"
#include "tests/physics/PhysicsFixture.h"

using namespace mx;
using namespace mx::test;

namespace {

// The tests place box colliders along the x axis, send rays and circle overlaps through Physics,
// and compare the collider, distance, point and normal that come back. Members are initialised in
// the order they are declared, so both walls and the zone exist before the constructor puts wallB
// on layer 8 and runs one step. Tests then move, resize, mirror or copy objects with the base
// helpers and query again, in some cases with no step in between. raysHitSensors belongs to the
// shared Physics object and keeps its value from one query to the next.
struct QueryTest : PhysicsTest {
    static constexpr LayerSet kLayer8{1u << 8};
    // Two walls on the x axis, the second on layer 8, and a sensor zone before them.
    SceneObject& wallA = at("wallA", {5, 0});
    BoxCollider& wallACollider = box(wallA, {1, 1});
    SceneObject& wallB = at("wallB", {10, 0});
    BoxCollider& wallBCollider = box(wallB, {1, 1});
    SceneObject& zone = at("zone", {3, 0});
    BoxCollider& zoneCollider = box(zone, {1, 1}, true);
    QueryTest() {
        wallB.setLayer(8);
        steps(1);
    }
    // The collider is read only after the hit tests true, so a miss gives the text "nothing"
    // instead of a null dereference.
    [[nodiscard]] std::string nameOf(const RayHit& hit) const {
        return hit ? hit.collider->object().name() : "nothing";
    }
};

}  // namespace

TEST_F(QueryTest, RaycastFindsTheFirstColliderOnItsLayersWithinReach) {
    struct Case {
        const char* what;
        Vec2 origin, direction;
        float distance;
        LayerSet mask;
        bool sensors;
        const char* hit;
        float at;
    };
    const LayerSet all = LayerSet::all();
    // Each box is 1 wide, so the zone covers x 2.5 to 3.5, wallA 4.5 to 5.5 and wallB 9.5 to 10.5.
    // The expected distance runs from the origin to the near face: from x 20 going left, 20 - 10.5
    // = 9.5. A ray that starts at x 5 skips wallA, which it is inside, and meets wallB after 9.5 -
    // 5 = 4.5. Distances stay in world units even when the direction has length 3.
    const Case cases[] = {
        {"nearest solid", {0, 0}, {1, 0}, INFINITY, all, false, "wallA", 4.5f},
        {"direction need not be unit", {0, 0}, {3, 0}, INFINITY, all, false, "wallA", 4.5f},
        {"mask skips the first wall", {0, 0}, {1, 0}, INFINITY, kLayer8, false, "wallB", 9.5f},
        {"too short", {0, 0}, {1, 0}, 4.0f, all, false, "nothing", 0},
        {"just long enough", {0, 0}, {1, 0}, 4.6f, all, false, "wallA", 4.5f},
        {"sensors when asked", {0, 0}, {1, 0}, INFINITY, all, true, "zone", 2.5f},
        {"starting inside a collider", {5, 0}, {1, 0}, INFINITY, all, false, "wallB", 4.5f},
        {"from below", {5, -5}, {0, 1}, 10.0f, all, false, "wallA", 4.5f},
        {"empty mask", {0, 0}, {1, 0}, INFINITY, LayerSet{}, false, "nothing", 0},
        {"default layers see layer 8",
         {20, 0},
         {-1, 0},
         INFINITY,
         LayerSet::defaultRaycast(),
         false,
         "wallB",
         9.5f},
        {"no direction", {0, 0}, {0, 0}, INFINITY, all, false, "nothing", 0},
        {"pointing away", {0, 0}, {-1, 0}, INFINITY, all, true, "nothing", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        physics.raysHitSensors = c.sensors;
        const RayHit hit = physics.raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(nameOf(hit), c.hit);
        if (hit) {
            EXPECT_NEAR(hit.distance, c.at, 1e-4f);
        }
    }
    // The last row leaves this true; without the reset the next ray would stop at the zone, which
    // also covers y 0.2.
    physics.raysHitSensors = false;
    const RayHit hit = physics.raycast({0, 0.2f}, {1, 0});
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.2f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
}

TEST_F(QueryTest, DefaultLayersLookThroughIgnoreRaycastOnly) {
    // Seen from x 20, wallB is the nearer wall, so the first ray reaches wallA only if its mask
    // leaves wallB out.
    wallB.setLayer(LayerSet::kIgnoreRaycastLayer);
    steps(1);
    EXPECT_EQ(nameOf(physics.raycast({20, 0}, {-1, 0}, INFINITY, LayerSet::defaultRaycast())),
              "wallA");
    EXPECT_EQ(nameOf(physics.raycast({20, 0}, {-1, 0})), "wallB") << "every layer by default";
}

TEST_F(QueryTest, CircleOverlapIncludesSensorsAndListsInCreationOrder) {
    struct Case {
        const char* what;
        Vec2 centre;
        float radius;
        LayerSet mask;
        std::vector<Collider*> found;
    };
    const LayerSet all = LayerSet::all();
    // The top of wallA is at y 0.5, a gap of 0.7 from y 1.2, so radius 0.8 touches it and 0.6 does
    // not. Around x 4, radius 1.6 covers x 2.4 to 5.6 and meets both wallA and the zone; wallA is
    // listed first because it was created first. Radius 0 works as a point test.
    const Case cases[] = {
        {"reaches a wall's edge", {5, 1.2f}, 0.8f, all, {&wallACollider}},
        {"stops short of it", {5, 1.2f}, 0.6f, all, {}},
        {"two at once", {4, 0}, 1.6f, all, {&wallACollider, &zoneCollider}},
        {"mask leaves them out", {4, 0}, 1.6f, kLayer8, {}},
        {"a sensor", {3, 0}, 0.1f, all, {&zoneCollider}},
        {"a point inside", {10, 0.3f}, 0, all, {&wallBCollider}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(physics.overlapCircleAll(c.centre, c.radius, c.mask), c.found);
        // The single-result call must agree with the front of the full list, and give null when
        // that list is empty.
        EXPECT_EQ(physics.overlapCircle(c.centre, c.radius, c.mask),
                  c.found.empty() ? nullptr : c.found.front());
    }
}

// No step runs between the edits and the queries here, so each result has to come from the current
// transforms and colliders, not from the state after the last step.
TEST_F(QueryTest, QueriesSeeTheWorldAsItIsNow) {
    moveTo(wallA, {7, 0});
    EXPECT_NEAR(physics.raycast({0, 0}, {1, 0}).distance, 6.5f, 1e-4f);
    // Width 3 around x 7 brings the near face from 6.5 to 5.5.
    wallACollider.setSize({3, 1});
    EXPECT_NEAR(physics.raycast({0, 0}, {1, 0}).distance, 5.5f, 1e-4f);
    wallACollider.setEnabled(false);
    EXPECT_EQ(nameOf(physics.raycast({0, 0}, {1, 0})), "wallB");
    SceneObject& crate = at("crate", {2, 0});
    circle(crate, 0.5f);
    // The crate is made after the first step, so it is loaded explicitly before the ray looks for
    // it.
    e.loadTree(crate);
    EXPECT_EQ(nameOf(physics.raycast({0, 0}, {1, 0})), "crate");
    e.destroy(*crate.get<Collider>());
    EXPECT_EQ(nameOf(physics.raycast({0, 0}, {1, 0})), "wallB");
    // Only moving wallA is counted; the resize, the disabling, the new crate and the destroyed
    // collider add nothing.
    EXPECT_EQ(physics.transformMoves(), 1u);
}

TEST_F(QueryTest, MirroredObjectsPlaceTheirCollidersOnTheOtherSide) {
    enum class Mirror { HalfTurn, NegativeScale };
    for (const Mirror m : {Mirror::HalfTurn, Mirror::NegativeScale}) {
        for (const bool withBody : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(m) << " body " << withBody);
            // The arm's box centre is at local (2.5, 1), so the mirrored boss puts it at (-2.5,
            // 21) with its top at y 21.5, and a ray down from y 25 travels 3.5.
            SceneObject& boss = at("boss", {0, 20});
            if (m == Mirror::HalfTurn)
                boss.transform().setEulerAngles({0, 180, 0});
            else
                boss.transform().setLocalScale({-1, 1, 1});
            if (withBody) body(boss);
            SceneObject& arm = at("arm", {2, 1}, &boss);
            auto& armBox = box(arm, {1, 1});
            armBox.setOffset({0.5f, 0});
            steps(1);
            // Local x 2.5 lands at world x -2.5; y is not mirrored.
            const RayHit hit = physics.raycast({-2.5f, 25}, {0, -1});
            EXPECT_EQ(hit.collider, &armBox);
            EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
            // The place where an unmirrored arm would be must be empty; the reach of 10 ends the
            // ray at y 15, well above the walls.
            EXPECT_FALSE(physics.raycast({2.5f, 25}, {0, -1}, 10.0f));
            // Removed at once, so that the next round's boss and arm do not share the space with
            // this one.
            e.removeNow(boss);
        }
    }
}

TEST_F(QueryTest, CapsuleIsOneColliderOfBoxAndRoundEnds) {
    SceneObject& player = at("player", {0, -20});
    auto& capsule = player.add<CapsuleCollider>();
    capsule.setSize({1, 3});
    steps(1);
    // The flat side at x 0.5, the round top reaching y -18.5, and nothing at the box's corner.
    EXPECT_NEAR(physics.raycast({-3, -20}, {1, 0}).distance, 2.5f, 1e-4f);
    EXPECT_EQ(physics.raycast({0, -10}, {0, -1}).collider, &capsule);
    EXPECT_NEAR(physics.raycast({0, -10}, {0, -1}).distance, 8.5f, 1e-4f);
    // The top arc has centre (0, -19) and radius 0.5. This point is about 0.68 from that centre,
    // outside the arc even with the 0.01 radius, though a plain 1 by 3 box would contain it.
    EXPECT_EQ(physics.overlapCircle({0.48f, -18.52f}, 0.01f), nullptr);
    // The circle covers the middle and both ends, yet the capsule may appear in the list only
    // once.
    EXPECT_EQ(physics.overlapCircleAll({0, -20}, 2), std::vector<Collider*>{&capsule});
    // The size is still 1 by 3, so lying down it is thicker than it is long. The expected hit at x
    // -1.5 shows that its length grows to match its height of 3.
    capsule.setDirection(CapsuleDirection2D::Horizontal);
    EXPECT_NEAR(physics.raycast({-3, -20}, {1, 0}).distance, 1.5f, 1e-4f);
    // As long as it is wide: a circle.
    capsule.setSize({1, 1});
    // At 0.4 below the centre of a circle of radius 0.5 the half chord is 0.3, so the ray travels
    // 3 - 0.3 = 2.7.
    EXPECT_NEAR(physics.raycast({-3, -20.4f}, {1, 0}).distance, 3 - std::sqrt(0.25f - 0.16f),
                1e-3f);
}

TEST_F(QueryTest, LayerSetByName) {
    e.layerNames[8] = "suelo";
    // The unknown name adds no bit, which leaves bit 8 and bit 0.
    EXPECT_EQ(physics.mask({"suelo", "Default", "nope"}).bits, (1u << 8) | 1u);
    EXPECT_EQ(nameOf(physics.raycast({0, 0}, {1, 0}, INFINITY, physics.mask({"suelo"}))), "wallB");
}

TEST_F(QueryTest, CopiesKeepEveryPhysicsSetting) {
    SceneObject& t = e.createTemplate("shot");
    auto& rb = t.add<Body>();
    rb.setBodyType(BodyType::Kinematic);
    rb.setMass(3);
    rb.setGravityScale(0.5f);
    rb.setFixedRotation(true);
    auto& capsule = t.add<CapsuleCollider>();
    capsule.setSize({2, 0.5f});
    capsule.setDirection(CapsuleDirection2D::Horizontal);
    capsule.setSensor(true);
    capsule.setOffset({0.25f, 0});
    SceneObject& copy = e.copy(t, Vec3(0, -30, 0));
    const auto* crb = copy.get<Body>();
    const auto* ccap = copy.get<CapsuleCollider>();
    // Stops the test here if either component is missing, since the lines below dereference both
    // pointers.
    ASSERT_TRUE(crb && ccap);
    EXPECT_EQ(crb->bodyType(), BodyType::Kinematic);
    EXPECT_FLOAT_EQ(crb->mass(), 3);
    EXPECT_FLOAT_EQ(crb->gravityScale(), 0.5f);
    EXPECT_TRUE(crb->fixedRotation());
    EXPECT_TRUE(ccap->sensor());
    EXPECT_EQ(ccap->size(), Vec2(2, 0.5f));
    EXPECT_EQ(ccap->offset(), Vec2(0.25f, 0));
    const Json dump = ComponentRegistry::dumpFields(*ccap);
    EXPECT_EQ(dump["direction"], "Horizontal");
    EXPECT_EQ(ComponentRegistry::dumpFields(*crb)["bodyType"], "Kinematic");
    // The copy is in the world, the template is not.
    physics.raysHitSensors = true;
    // The copied capsule is a sensor, so this ray finds it only with raysHitSensors on. It spans x
    // -0.75 to 1.25 around its offset, which includes the ray's x 0.
    EXPECT_EQ(physics.raycast({0, -25}, {0, -1}).collider, ccap);
    EXPECT_FALSE(capsule.isSimulated());
}

TEST_F(QueryTest, LayerOutsideTheMatrixIsAProgrammerError) {
    // Asserts in debug builds; otherwise it changes nothing.
    EXPECT_DEBUG_DEATH(physics.setLayerCollision(32, 0, false), "layers are 0 to 31");
    EXPECT_TRUE(physics.layersCollide(31, 0));
    EXPECT_FALSE(physics.layersCollide(-1, 0));
}

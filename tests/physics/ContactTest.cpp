// Contact events: their order, the kind of call, and what disabling, deactivating, destroying
// and layers do to pairs in progress.
#include <algorithm>
#include <optional>

#include "tests/physics/PhysicsFixture.h"

using namespace mx;
using namespace mx::test;
using Lines = std::vector<std::string>;

namespace {

// Checks contact events as text: a probe logs lines such as "zone:enter:ball", naming the object
// that was called, the call and its partner. Most tests compare the whole list, so a missing,
// extra or misplaced call fails. The fixture supplies a static sensor zone and a floating ball;
// moveTo places objects, steps advances physics and delivers the calls, and since() hands over the
// log and clears it for the next phase. Tests with objects of their own usually set them well away
// from the zone, to keep stray lines out.
struct ContactTest : PhysicsTest {
    // A static sensor zone at the origin, and a floating ball well outside it.
    SceneObject& zone = at("zone", {0, 0});
    // Members are initialised in the order they are declared, so each object must stand above the
    // collider, body and probe built on it.
    BoxCollider& zoneCollider = box(zone, {2, 2}, true);
    ContactProbe& zoneProbe = probe(zone);
    // The ball's right edge is at -4.5 and the zone's left edge at -1, so no pair exists until a
    // test moves one of them.
    SceneObject& ball = at("ball", {-5, 0});
    Body& ballBody = body(ball);
    CircleCollider& ballCollider = circle(ball, 0.5f);
    ContactProbe& ballProbe = probe(ball);

    /// Lines logged since the last forget().
    Lines since() {
        // Copied before the log is cleared. A second call straight after returns nothing, so keep
        // the result if it is checked more than once.
        Lines l = lines();
        forget();
        return l;
    }
};

// Ignores order and repeats, for cases where the number of steps in contact is not fixed.
bool has(const Lines& l, const std::string& line) {
    return std::find(l.begin(), l.end(), line) != l.end();
}

}  // namespace

TEST_F(ContactTest, SensorPairEntersStaysEveryStepAndLeaves) {
    steps(2);
    EXPECT_TRUE(lines().empty());
    moveTo(ball, {0, 0});
    // Three steps inside make one enter and two stays. The first step outside brings the exit
    // without another stay, and the second brings nothing.
    steps(3);
    moveTo(ball, {5, 0});
    steps(2);
    EXPECT_EQ(lines(),
              (Lines{"zone:enter:ball", "ball:enter:zone", "zone:stay:ball", "ball:stay:zone",
                     "zone:stay:ball", "ball:stay:zone", "zone:exit:ball", "ball:exit:zone"}));
    EXPECT_FALSE(zoneCollider.isTouching(ballCollider));
}

TEST_F(ContactTest, PairThatBeginsAndEndsBetweenDispatchesReportsBoth) {
    steps(1);
    moveTo(ball, {0, 0});
    // Stepping by hand delivers nothing, so the enter and the exit wait together. One dispatch
    // then reports both in order, with no stay between them.
    physics.step(kStep);
    moveTo(ball, {5, 0});
    physics.step(kStep);
    physics.dispatchContacts();
    EXPECT_EQ(lines(),
              (Lines{"zone:enter:ball", "ball:enter:zone", "zone:exit:ball", "ball:exit:zone"}));
    // The events were used up by the first dispatch, so the log must not grow.
    physics.dispatchContacts();
    EXPECT_EQ(lines().size(), 4u);
}

TEST_F(ContactTest, SensorOrSolidDecidesTheCallsAndWhetherBodiesPass) {
    for (const bool sensor : {false, true}) {
        SCOPED_TRACE(sensor);
        SceneObject& ground = at("ground", {0, -10});
        box(ground, {10, 1}, sensor);
        probe(ground);
        // The crate's bottom starts at -9 and the ground's top is at -9.5. On solid ground its
        // centre comes to rest at -9; through a sensor it falls for 60 steps of 0.02 s, about 7
        // units, far below -11.
        SceneObject& crate = at("crate", {0, -8.5f});
        body(crate, BodyType::Dynamic, 1);
        box(crate, {1, 1});
        probe(crate);
        steps(60);
        const Lines l = since();
        EXPECT_EQ(has(l, "ground:hit:crate") && has(l, "crate:hit:ground") &&
                      has(l, "crate:hitStay:ground"),
                  !sensor);
        EXPECT_EQ(has(l, "ground:enter:crate") && has(l, "crate:enter:ground"), sensor);
        if (sensor) {
            EXPECT_LT(crate.transform().position().y, -11);  // fell through
        } else {
            EXPECT_NEAR(crate.transform().position().y, -9, 0.05f);  // rests on top
        }
        e.removeNow(ground);
        e.removeNow(crate);
    }
}

TEST_F(ContactTest, DisabledColliderLeavesAndComesBackWhenEnabled) {
    moveTo(ball, {0, 0});
    steps(2);
    forget();
    zoneCollider.setEnabled(false);
    // The collider is out of the simulation as soon as it is disabled, before any step runs.
    EXPECT_FALSE(zoneCollider.isSimulated());
    steps(3);
    // The partner is told; the disabled collider gets nothing more.
    EXPECT_EQ(since(), Lines{"ball:exit:zone"});
    // Queries skip it too: the ball is the only hit where both shapes overlap.
    EXPECT_EQ(physics.overlapCircleAll({0, 0}, 0.1f), std::vector<Collider*>{&ballCollider});
    // Nothing has moved, yet the pair starts afresh with an enter and does not carry on with a
    // stay.
    zoneCollider.setEnabled(true);
    steps(1);
    EXPECT_EQ(since(), (Lines{"zone:enter:ball", "ball:enter:zone"}));
}

TEST_F(ContactTest, HandlerThatEndsAPairReportsTheLeaveInTheSameDispatch) {
    enum class Action { DisableCollider, DeactivateObject, DestroyCollider };
    struct Case {
        Action action;
        const char* on;  // the area's call that acts: "enter", or "stay" (its second one)
        Lines expected;
    };
    // The area acts in its second stay, so the visitor's own second stay is dropped and its exit
    // comes in that place.
    const Lines untilSecondStay{"area:enter:visitor", "visitor:enter:area", "area:stay:visitor",
                                "visitor:stay:area", "area:stay:visitor"};
    Lines toldLeave = untilSecondStay;
    toldLeave.push_back("visitor:exit:area");
    const Case cases[] = {
        {Action::DisableCollider, "stay", toldLeave},
        {Action::DeactivateObject, "stay", toldLeave},
        {Action::DestroyCollider, "stay", toldLeave},
        // Gone before the visitor heard of it: the visitor hears nothing, not even a leave.
        {Action::DisableCollider, "enter", {"area:enter:visitor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.action) << " on " << c.on);
        SceneObject& area = at("area", {20, 0});
        auto& areaCollider = box(area, {2, 2}, true);
        auto& areaProbe = probe(area);
        SceneObject& visitor = at("visitor", {20, 0});
        body(visitor);
        circle(visitor, 0.5f);
        probe(visitor);
        int stays = 0;
        bool goneAtOnce = false;
        areaProbe.hook = [&](ContactProbe&, const std::string& call, Collider&) {
            // The counter rises only on stay calls, because of the short circuit, and lets just
            // the second through. In the "enter" case the first enter acts at once.
            if (call != c.on || (call == "stay" && ++stays != 2)) return;
            if (c.action == Action::DisableCollider) areaCollider.setEnabled(false);
            if (c.action == Action::DeactivateObject) area.setActive(false);
            if (c.action == Action::DestroyCollider) {
                e.destroy(areaCollider);
                // Asked inside the handler: the destroyed collider must already be off its object
                // and out of the world, leaving the visitor's circle as the only hit here.
                const auto found = physics.overlapCircleAll({20, 0}, 0.1f);
                goneAtOnce = area.get<Collider>() == nullptr && found.size() == 1 &&
                             &found[0]->object() == &visitor;
            }
        };
        // The pair ends by the third step; the rest show that no further call arrives.
        steps(6);
        EXPECT_EQ(since(), c.expected);
        EXPECT_EQ(goneAtOnce, c.action == Action::DestroyCollider);
        e.removeNow(area);
        e.removeNow(visitor);
    }
}

TEST_F(ContactTest, DestroyedObjectsContactsVanish) {
    moveTo(ball, {0, 0});
    steps(2);
    forget();
    e.destroy(ball);
    steps(3);
    // Its last step still ran before the end of the frame removed it; then the zone hears it
    // leave, and nothing more.
    EXPECT_EQ(since(), (Lines{"zone:stay:ball", "ball:stay:zone", "zone:exit:ball"}));
    // The newcomer takes the ball's place and must get an enter of its own, with nothing carried
    // over from the old pair. It has no probe, so only the zone's lines appear.
    SceneObject& other = at("other", {0, 0});
    body(other);
    circle(other, 0.5f);
    steps(2);
    EXPECT_EQ(since(), (Lines{"zone:enter:other", "zone:stay:other"}));
}

TEST_F(ContactTest, StaticAndKinematicCollidersMeetWhenASensorIsInvolved) {
    struct Case {
        // No value means no Body at all, just a collider standing still by itself; that is not the
        // same case as a Body of type Static.
        std::optional<BodyType> mover;
        bool moverSensor;
        std::optional<BodyType> target;
        bool targetSensor;
        bool meet;
    };
    // In the rows that meet, at least one side is a sensor and at least one has a Body. The last
    // two rows lack one of these each: first the Body, then the sensor.
    const Case cases[] = {
        {std::nullopt, true, BodyType::Dynamic, false, true},    // zone moved onto a body
        {BodyType::Kinematic, true, std::nullopt, false, true},  // shot into a wall
        {BodyType::Kinematic, false, std::nullopt, true, true},  // platform into a zone
        {BodyType::Kinematic, true, BodyType::Kinematic, false, true},
        {BodyType::Kinematic, false, BodyType::Static, true, true},
        {std::nullopt, true, std::nullopt, false, false},  // nothing moves by physics
        {BodyType::Kinematic, false, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mover " << (c.mover ? static_cast<int>(*c.mover) : -1) << " target "
                     << (c.target ? static_cast<int>(*c.target) : -1));
        SceneObject& target = at("target", {30, 0});
        if (c.target) body(target, *c.target);
        box(target, {1, 1}, c.targetSensor);
        probe(target);
        SceneObject& mover = at("mover", {27, 0});
        if (c.mover) body(mover, *c.mover);
        box(mover, {1, 1}, c.moverSensor);
        probe(mover);
        // A step while still apart, with a gap of 2 between the boxes, so that the enter comes
        // from the move. Two steps together then give enter and stay, and the move to 33 gives the
        // exit.
        steps(1);
        moveTo(mover, {30, 0.2f});
        steps(2);
        moveTo(mover, {33, 0});
        steps(1);
        const Lines l = since();
        const Lines expected =
            c.meet ? Lines{"target:enter:mover", "mover:enter:target", "target:stay:mover",
                           "mover:stay:target",  "target:exit:mover",  "mover:exit:target"}
                   : Lines{};
        EXPECT_EQ(l, expected);
        e.removeNow(target);
        e.removeNow(mover);
    }
}

TEST_F(ContactTest, CollisionMatrixAndObjectLayersDecideWhetherPairsTouch) {
    ball.setLayer(8);
    zone.setLayer(9);
    physics.setLayerCollision(8, 9, false);
    // Set as (8, 9) and read as (9, 8): the order of the two layers does not matter.
    EXPECT_FALSE(physics.layersCollide(9, 8));
    moveTo(ball, {0, 0});
    steps(2);
    EXPECT_TRUE(since().empty());
    // The ball already lies in the zone, so allowing the layers again must start the pair without
    // any movement.
    physics.setLayerCollision(9, 8, true);
    steps(1);
    EXPECT_EQ(since(), (Lines{"zone:enter:ball", "ball:enter:zone"}));
    physics.setLayerCollision(9, 10, false);
    // Layers 9 and 10 were set apart beforehand, so changing the ball's layer is enough to end a
    // pair in progress.
    ball.setLayer(10);
    steps(1);
    EXPECT_EQ(since(), (Lines{"zone:exit:ball", "ball:exit:zone"}));
}

TEST_F(ContactTest, ChildColliderRidesItsParentsBodyAndReportsOnItsOwnObject) {
    // Clears the path, since the virus travels along y = 0 through the ball's usual place.
    moveTo(ball, {0, 50});
    SceneObject& virus = at("virus", {-10, 0});
    auto& virusBody = body(virus);
    box(virus, {0.5f, 0.5f});
    probe(virus);
    SceneObject& hitArea = at("hitArea", {2, 0}, &virus);
    auto& hitCollider = circle(hitArea, 0.25f, true);
    probe(hitArea);
    virusBody.setVelocity({50, 0});  // one unit per step
    // The hit area starts at x = -8 and moves one unit a step. It overlaps the zone while within 1
    // + 0.25 of the centre, so at -1, 0 and 1: one enter and two stays. Twelve steps take it to 4,
    // well past the exit.
    steps(12);
    EXPECT_EQ(hitCollider.attachedBody(), &virusBody);
    EXPECT_NEAR(hitArea.transform().position().x, virus.transform().position().x + 2, 1e-4f);
    Lines seen;
    // The virus's own box reaches the zone as well; its lines are left out because only the
    // child's calls are checked.
    for (const auto& l : since())
        if (l.find("hitArea") != std::string::npos) seen.push_back(l);
    EXPECT_EQ(seen, (Lines{"zone:enter:hitArea", "hitArea:enter:zone", "zone:stay:hitArea",
                           "hitArea:stay:zone", "zone:stay:hitArea", "hitArea:stay:zone",
                           "zone:exit:hitArea", "hitArea:exit:zone"}));
}

TEST_F(ContactTest, RigidBodyAddedLaterTakesOverItsObjectsColliders) {
    moveTo(zone, {40, 0});
    SceneObject& crate = at("crate", {0, 5});
    auto& crateCollider = box(crate, {1, 1});
    steps(5);
    EXPECT_EQ(crateCollider.attachedBody(), nullptr);
    EXPECT_NEAR(crate.transform().position().y, 5, 1e-6f);  // a static collider stays put
    // Added directly with its default settings, so gravity acts on it and the fall below shows
    // that the new body carries the collider.
    auto& rb = crate.add<Body>();
    steps(5);
    EXPECT_EQ(crateCollider.attachedBody(), &rb);
    EXPECT_LT(crate.transform().position().y, 5);
    // An area of 1 at the default density of 1: the box that was there before the body now gives
    // it its weight.
    EXPECT_NEAR(rb.mass(), 1, 1e-4f);
}

TEST_F(ContactTest, PairsNobodyListensToAreKeptAndABehaviourJoiningLaterHearsThem) {
    // A quiet pair: no behaviour on either side listens, yet the pair is tracked.
    SceneObject& pad = at("pad", {0, 30});
    auto& padCollider = box(pad, {2, 2}, true);
    SceneObject& stone = at("stone", {0, 30});
    body(stone);
    auto& stoneCollider = circle(stone, 0.5f);
    steps(2);
    // Touching is recorded on both sides even though no probe exists yet to receive a call.
    EXPECT_TRUE(padCollider.isTouching(stoneCollider));
    EXPECT_TRUE(stoneCollider.isTouching(padCollider));
    forget();
    probe(stone);  // joins a pair in progress: it hears it go on and end
    steps(1);
    EXPECT_EQ(since(), Lines{"stone:stay:pad"});
    // The exit goes to the late listener just as it would to one present from the start.
    moveTo(stone, {0, 60});
    steps(1);
    EXPECT_EQ(since(), Lines{"stone:exit:pad"});
    EXPECT_FALSE(padCollider.isTouching(stoneCollider));
    moveTo(stone, {0, 30});
    steps(2);
    EXPECT_EQ(since(), (Lines{"stone:enter:pad", "stone:stay:pad"}));
}

TEST_F(ContactTest, OutlinesFollowCodeThatMovesOrScalesThemOnAMovingBody) {
    moveTo(zone, {0, 80});
    SceneObject& virus = at("virus", {0, 0});
    auto& virusBody = body(virus);
    circle(virus, 0.5f);
    SceneObject& area = at("area", {2, 0}, &virus);
    auto& areaCollider = circle(area, 0.25f, true);
    virusBody.setVelocity({10, 0});
    steps(3);
    // Offsets count from where the virus is now, since it keeps moving. The area is looked for by
    // address because the virus's own circle can turn up in the same query.
    auto found = [&](Vec2 offset) {
        const Vec3 p = virus.transform().position();
        const auto all = physics.overlapCircleAll({p.x + offset.x, p.y + offset.y}, 0.05f);
        return std::find(all.begin(), all.end(), &areaCollider) != all.end();
    };
    EXPECT_TRUE(found({2, 0}));
    area.transform().setLocalPosition({0, 3, 0});
    steps(2);
    EXPECT_TRUE(found({0, 3}));
    EXPECT_FALSE(found({2, 0}));
    // Scaling the parent by 2 doubles the child's offset, so the area goes from 3 to 6 above the
    // virus, and its radius from 0.25 to 0.5.
    virus.transform().setLocalScale({2, 2, 1});
    steps(2);
    EXPECT_TRUE(found({0, 6}));
    // The query reaches in to 0.35 from the area's centre, beyond the old radius of 0.25 but
    // within the new 0.5.
    EXPECT_TRUE(found({0.4f, 6}));  // the radius doubled too
    EXPECT_FALSE(found({0, 3}));
}

TEST_F(ContactTest, AKinematicAreaAndItsPartnersHearEveryLeaveWhicheverSideAHandlerTakesOut) {
    // The area goes by its collider alone, or with its body when its object goes inactive.
    for (const bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "object deactivated" : "collider disabled");
        SceneObject& area = at("area", {20, 0});
        body(area, BodyType::Kinematic);
        // Spans x from 15 to 25, while the six partners reach from 16.25 to 24.25, so all of them
        // are inside from the first step. They have no Body, so the area's kinematic one is what
        // lets the pairs form.
        auto& areaBox = box(area, {10, 2}, true);
        ContactProbe& areaProbe = probe(area);
        std::vector<Collider*> parts;
        std::vector<ContactProbe*> partProbes;
        for (int i = 0; i < 6; ++i) {
            SceneObject& o = at("p" + std::to_string(i), {16.5f + 1.5f * static_cast<float>(i), 0});
            parts.push_back(&box(o, {0.5f, 0.5f}));
            partProbes.push_back(&probe(o));
        }
        steps(1);
        EXPECT_EQ(since().size(), 12u);  // every partner and the area entered
        // Partners taken out by the area's handler are heard leaving in the same dispatch.
        areaProbe.hook = [&](ContactProbe&, const std::string& call, Collider& other) {
            // Three of the six go while the stays are still being handed out. The disabled
            // partners hear nothing more, p0's own stay included, and the area hears their exits
            // after the stays of those that remain.
            if (call == "stay" && &other == parts[0])
                for (size_t i : {0u, 2u, 4u}) parts[i]->setEnabled(false);
        };
        steps(1);
        EXPECT_EQ(since(), (Lines{"area:stay:p0", "area:stay:p1", "p1:stay:area", "area:stay:p3",
                                  "p3:stay:area", "area:stay:p5", "p5:stay:area", "area:exit:p0",
                                  "area:exit:p2", "area:exit:p4"}));
        // The area taken out by a partner's handler: the partners still in it hear it leave.
        areaProbe.hook = nullptr;
        // It does not look at the call, so it also runs on p1's own exit; the area is out by then
        // and the list below shows no further lines. The area hears no exits, only the three
        // partners still in it do.
        partProbes[1]->hook = [&](ContactProbe&, const std::string&, Collider&) {
            if (wholeObject)
                area.setActive(false);
            else
                areaBox.setEnabled(false);
        };
        steps(1);
        EXPECT_EQ(since(), (Lines{"area:stay:p1", "p1:stay:area", "p1:exit:area", "p3:exit:area",
                                  "p5:exit:area"}));
        // One more step shows that no leave is reported twice.
        steps(1);
        EXPECT_TRUE(since().empty());
        for (Collider* c : parts) e.removeNow(c->object());
        e.removeNow(area);
    }
}

TEST_F(ContactTest, CollidersOfARemovedBodyStayWhereTheyAreAsStaticColliders) {
    SceneObject& crate = at("crate", {10, 0});
    Body& crateBody = body(crate, BodyType::Dynamic, 1);
    auto& crateBox = box(crate, {1, 1});
    SceneObject& lid = at("lid", {0, 2}, &crate);
    auto& lidBox = box(lid, {1, 0.5f});
    steps(2);
    ASSERT_EQ(lidBox.attachedBody(), &crateBody);
    // Only the Body component goes. The crate, its child and both colliders remain, and the steps
    // below would show a fall if something still moved them.
    e.removeNow(crateBody);
    const float y = crate.transform().position().y;
    steps(3);
    EXPECT_EQ(crate.transform().position().y, y);  // nothing carries it any more
    for (Collider* c : {static_cast<Collider*>(&crateBox), static_cast<Collider*>(&lidBox)}) {
        EXPECT_EQ(c->attachedBody(), nullptr);
        EXPECT_TRUE(c->isSimulated());
    }
    // Straight down from above, the ray meets the lid first. Its centre is 2 above the crate and
    // its half height 0.25, so the hit is at y + 2.25, where the lid was when the body went.
    const RayHit hit = physics.raycast({10, 10}, {0, -1}, 20, LayerSet::all());
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider, &lidBox);
    EXPECT_NEAR(hit.point.y, y + 2.25f, 1e-3f);
}

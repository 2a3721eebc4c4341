// The orthographic camera's view-to-world mapping, the main camera, leaving every view, and the
// particle bursts and streams.
#include <gtest/gtest.h>

#include <set>

#include "core/media/Camera.h"
#include "core/media/ParticleSystem.h"
#include "core/scene/StateDump.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

// A camera with a set pose, size and aspect is checked against corner positions worked out by
// hand, and a view watch is fed positions one after another. The particle tests advance a headless
// world in steps of 0.125 s, a fraction that binary floats hold exactly, so ages and lifetimes end
// on the frame the arithmetic says. Particles are read back through the system's own list, its
// state in the dump and its trace events. A system has to be played before it gives out particles,
// and the bounds on the random stream follow from its box, velocity and jitter.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// The tagged and enabled camera must win although two others were created before it: one has no
// tag, the other is tagged but disabled.
TEST(Camera, ViewCornersAndTheMainCamera) {
    test::World w;
    SceneObject& otra = w.object("Otra");
    otra.add<Camera>();
    SceneObject& apagada = w.object("Apagada");
    apagada.setTag("MainCamera");
    apagada.add<Camera>().setEnabled(false);
    SceneObject& o = w.object("Principal");
    o.setTag("MainCamera");
    o.transform().setPosition({2, 3, -10});
    Camera& c = o.add<Camera>();
    // Half the height is 5 and half the width 5 * 2 = 10, so around (2, 3) the view spans x from
    // -8 to 12 and y from -2 to 8.
    c.orthographicSize = 5;
    c.aspect = 2;
    EXPECT_EQ(Camera::main(w.engine), &c);
    expectNear(c.viewportToWorldPoint({0, 0, 0}), {-8, -2, -10});
    expectNear(c.viewportToWorldPoint({1, 1, 0}), {12, 8, -10});
    // The viewport's z is the distance in front of the camera: 10 from z = -10 lands on world z =
    // 0. The inverse below gives the same 10 back.
    expectNear(c.viewportToWorldPoint({0.5f, 0.5f, 10}), {2, 3, 0});
    expectNear(c.worldToViewportPoint({12, -2, 0}), {1, 0, 10});
    // The corner itself still counts as seen; a hundredth of a unit beyond it does not.
    EXPECT_TRUE(c.sees({12, 8, 0}));
    EXPECT_FALSE(c.sees({12.01f, 8, 0}));
    // Turned half a turn about z, the corners swap.
    o.transform().setEulerAngles({0, 0, 180});
    expectNear(c.viewportToWorldPoint({0, 0, 0}), {12, 8, -10});
}

TEST(Camera, AnObjectLeavesTheViewOnceAfterBeingSeen) {
    test::World w;
    SceneObject& o = w.object("Camara");
    o.add<Camera>().orthographicSize = 1;  // x within 16/9 of 0
    // The watch remembers whether its point was in view at the last call, so the order of these
    // calls matters: only a step from seen to unseen answers true.
    ViewWatch watch;
    EXPECT_FALSE(watch.left(w.engine, {5, 0, 0}));  // never seen
    EXPECT_FALSE(watch.left(w.engine, {1, 0, 0}));
    EXPECT_TRUE(watch.left(w.engine, {5, 0, 0}));
    EXPECT_FALSE(watch.left(w.engine, {6, 0, 0}));
    o.setActive(false);  // no camera: nothing is seen
    // The origin would be in the middle of the view, but with the camera's object inactive it
    // neither counts as seen nor as leaving.
    EXPECT_FALSE(watch.left(w.engine, {0, 0, 0}));
}

TEST(ParticleSystem, ABurstFliesOutForItsLifetimeAndAOneOffEffectGoes) {
    test::World w;
    SceneObject& o = w.object("Chispas");
    o.transform().setPosition({1, 1, 0});
    auto& p = o.add<ParticleSystem>();
    // Four particles share the circle evenly, a quarter turn apart, which is why the first flies
    // along x and the second along y.
    p.count = 4;
    p.lifetime = 0.5f;
    p.speed = 2;
    p.destroyWhenDone = true;
    w.frames(1, 0.125f);
    // A frame passes before the play: the system does not start by itself, and destroyWhenDone
    // must not take an object whose effect has yet to run.
    EXPECT_FALSE(p.isAlive());
    p.play();
    w.frames(2, 0.125f);
    const auto parts = p.particles();
    ASSERT_EQ(parts.size(), 4u);
    // Two frames make 0.25 s, at speed 2 half a unit out from (1, 1).
    expectNear(parts[0].position, {1.5f, 1, 0});  // along the right axis
    expectNear(parts[1].position, {1, 1.5f, 0});
    EXPECT_FLOAT_EQ(parts[0].age, 0.25f);
    const Handle<SceneObject> h = o.handle();
    // At 0.375 s the whole burst is still alive; the frame after reaches the lifetime.
    w.frames(1, 0.125f);
    EXPECT_EQ(p.particles().size(), 4u);
    w.frames(1, 0.125f);  // 0.5 s after the burst: spent, and the object goes
    EXPECT_FALSE(h);
}

TEST(ParticleSystem, AStreamFallsTurningFromItsBoxUntilItIsStopped) {
    test::World w;
    SceneObject& o = w.object("Confeti");
    o.transform().setPosition({0, 10, 0});
    auto& p = o.add<ParticleSystem>();
    // No burst, so what appears comes from the rate alone.
    p.count = 0;
    p.rate = 20;
    p.lifetime = 2;
    p.speed = 0;
    // The box is centred on the object: x from -4 to 4 and y from 9 to 11. With the jitter a bit
    // falls at 2.5 to 3.5 units a second, which gives the bounds checked below.
    p.area = {8, 2};
    p.velocity = {0, -3};
    p.jitter = {0.5f, 0.5f};
    p.spin = 180;
    p.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    w.frames(1, 0.125f);
    p.play();
    w.frames(8, 0.125f);  // 1 s of the stream
    auto parts = p.particles();
    EXPECT_NEAR(static_cast<double>(parts.size()), 20, 1) << "20 a second";
    std::set<int> colours;
    std::set<float> angles;
    for (const auto& q : parts) {
        // Sideways there is only the jitter, at most 0.5 units a second added to the half width of
        // 4.
        EXPECT_LE(std::abs(q.position.x), 4 + 0.5f * q.age + 1e-4f) << "within the box";
        EXPECT_LE(q.position.y, 11 - 2.5f * q.age + 1e-4f) << "falling from the box";
        EXPECT_GE(q.position.y, 9 - 3.5f * q.age - 1e-4f);
        EXPECT_GE(q.flip, 0);
        EXPECT_LE(q.flip, 1);
        colours.insert(q.color);
        angles.insert(q.angle);
    }
    EXPECT_EQ(colours, (std::set<int>{0, 1, 2})) << "each bit takes one of the colours";
    // Angles are random, so a few may coincide; more than half must differ.
    EXPECT_GT(angles.size(), parts.size() / 2) << "each turned its own way";
    // A particle keeps its course from frame to frame: the oldest one fell 3 +- 0.5 units a
    // second in the eighth of a second since.
    const auto oldest = parts.front();
    // The oldest bit is 1.125 s old at most here, short of its 2 s lifetime, so the front of the
    // list is still the same particle.
    w.frames(1, 0.125f);
    const auto later = p.particles().front();
    EXPECT_FLOAT_EQ(later.age, oldest.age + 0.125f);
    EXPECT_NEAR(later.position.y - oldest.position.y, -3 * 0.125f, 0.5f * 0.125f + 1e-4f);
    // Past a lifetime the stream holds rate times lifetime particles.
    w.frames(16, 0.125f);
    EXPECT_NEAR(static_cast<double>(p.particles().size()), 40, 1);
    EXPECT_TRUE(p.isAlive());
    // Played again, one stream goes on: the earlier one's bits fall on, none come from it.
    p.play();
    // Three seconds outlast the 2 s lifetime, so the earlier stream's bits are gone by now. Two
    // streams running together would show about 80.
    w.frames(24, 0.125f);
    EXPECT_NEAR(static_cast<double>(p.particles().size()), 40, 1);
    p.stop();
    EXPECT_TRUE(p.particles().empty());
    w.frames(4, 0.125f);
    EXPECT_TRUE(p.particles().empty()) << "no particle comes after a stop";
    EXPECT_FALSE(p.isAlive());
}

TEST(ParticleSystem, DumpsShowWhetherItPlaysAndTheTraceItsPlaysAndStops) {
    test::World w;
    SceneObject& o = w.object("Chispas");
    auto& p = o.add<ParticleSystem>();
    p.lifetime = 0.5f;
    // Takes a fresh dump at each call, so the checks see the state at that moment; the particle
    // system is the first component listed on its object.
    const auto state = [&] {
        const auto dump = dumpState(w.engine);
        for (const auto& obj : dump["objects"])
            if (obj["name"] == "Chispas") return obj["components"][0]["state"];
        return nlohmann::ordered_json();
    };
    w.frames(1, 0.125f);
    EXPECT_EQ(state()["playing"], false);
    p.play();
    EXPECT_EQ(state()["playing"], true);
    EXPECT_EQ(state()["bursts"], 1);
    w.frames(4, 0.125f);
    EXPECT_EQ(state()["playing"], false) << "the burst has died";
    p.play();
    p.stop();
    EXPECT_EQ(state()["playing"], false);
    std::vector<std::string> kinds;
    // A prefix test: rfind from position 0 can match only at the start of the kind.
    for (const auto& ev : w.engine.trace().events())
        if (ev.kind.rfind("particles", 0) == 0) {
            kinds.push_back(ev.kind);
            EXPECT_EQ(ev.data["object"], "Chispas");
        }
    // The first burst ran out by itself and left no stop event; only the explicit stop is traced.
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"particlesPlayed", "particlesPlayed", "particlesStopped"}));
}

}  // namespace
}  // namespace mx

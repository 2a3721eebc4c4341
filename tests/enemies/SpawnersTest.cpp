// Spawners and waves: the two spawners' schedules and edges, the hold-back and the wave cycle.
#include <gtest/gtest.h>

#include <vector>

#include "core/media/Camera.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawnerDos.h"
#include "enemies/activadorSpawner.h"
#include "enemies/gestorSpawners.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

// A binary fraction: every frame time below is exact.
constexpr float kDt = 0.125f;

struct Spawned {
    double time;
    Vec3 position;
    const SceneObject* object;
};

/// A main camera whose view is x -10..10, y 5..15, and an enemy template "Virus".
struct SpawnerScene {
    test::World w;
    SpawnerScene() {
        SceneObject& cam = w.object("Camara");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 10, -10});
        Camera& c = cam.add<Camera>();
        c.orthographicSize = 5;
        c.aspect = 2;
        w.engine.createTemplate("Virus").transform().setEulerAngles({0, 0, 30});
    }
    template <class S>
    S& spawner(float m) {
        SceneObject& o = w.object("Spawner");
        S& s = o.add<S>();
        s.EnemyGO.object = w.engine.findTemplate("Virus")->handle();
        s.maxSpawnRateInSeconds = m;
        return s;
    }
    std::vector<Spawned> spawned() const {
        std::vector<Spawned> out;
        for (const auto& ev : w.events("objectCreated"))
            if (ev.data.value("source", "") == "Virus") {
                const SceneObject* o = w.engine.objectById(ev.data["id"].get<std::uint64_t>());
                out.push_back({ev.time, o ? o->transform().position() : Vec3{NAN, 0, 0}, o});
            }
        return out;
    }
};

TEST(EnemySpawner, BoundFallsEachMinuteToOneThenWaitsOneToMOnEachEdge) {
    SpawnerScene s;
    auto& sp = s.spawner<EnemySpawner>(5);
    // Set-up runs in the first frame, at t = 0.125; the first decrease comes with it.
    s.w.frames(1, kDt);
    EXPECT_EQ(sp.maxSpawnRateInSeconds, 4);
    s.w.run(5, kDt);  // t = 5.125: one enemy on each edge, 5 s after set-up
    auto first = s.spawned();
    ASSERT_EQ(first.size(), 2u);
    for (const auto& e : first) EXPECT_DOUBLE_EQ(e.time, 5.125);
    EXPECT_FLOAT_EQ(first[0].position.y, 15);  // top edge first
    EXPECT_FLOAT_EQ(first[1].position.y, 5);
    for (const auto& e : first) {
        EXPECT_GE(e.position.x, -10);
        EXPECT_LE(e.position.x, 10);
        EXPECT_EQ(e.position.z, 0);
    }
    // The template's own rotation, at the top level.
    const SceneObject* o = first[0].object;
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(o->transform().eulerAngles().z, 30, 1e-3);
    EXPECT_EQ(o->transform().parent(), nullptr);

    s.w.run(55, kDt);  // t = 60.125
    EXPECT_EQ(sp.maxSpawnRateInSeconds, 3);
    s.w.run(60, kDt);
    EXPECT_EQ(sp.maxSpawnRateInSeconds, 2);
    s.w.run(60, kDt);  // t = 180.125: reaches 1, the decrease stops
    EXPECT_EQ(sp.maxSpawnRateInSeconds, 1);
    EXPECT_FALSE(sp.timerRunning("IncreaseSpawnRate"));
    const std::size_t before = s.spawned().size();
    s.w.run(20, kDt);  // M = 1: one enemy a second on each edge
    EXPECT_EQ(s.spawned().size() - before, 40u);

    // Each edge's waits lie between 1 s and the bound M in force when it was drawn (M <= 4).
    std::vector<double> top;
    for (const auto& e : s.spawned())
        if (e.position.y == 15) top.push_back(e.time);
    for (std::size_t i = 1; i < top.size(); ++i) {
        EXPECT_GE(top[i] - top[i - 1], 1.0 - 1e-9);
        EXPECT_LE(top[i] - top[i - 1], 4.0 + kDt);
    }
}

TEST(EnemySpawnerDos, TenSecondsOnEachEdgeWhileTheBoundFallsToFive) {
    SpawnerScene s;
    auto& sp = s.spawner<EnemySpawnerDos>(10);
    s.w.frames(1, kDt);
    s.w.run(60, kDt);  // t = 60.125
    EXPECT_EQ(sp.maxSpawnRateInSeconds, 9);
    // Spawns at 10.125, 20.125, ... on both edges: six pairs by 60.125.
    auto got = s.spawned();
    ASSERT_EQ(got.size(), 12u);
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_DOUBLE_EQ(got[i].time, 0.125 + 10.0 * static_cast<double>(i / 2 + 1)) << i;
    s.w.run(540, kDt);  // t = 600.125: 60 + 3 × 180
    EXPECT_EQ(sp.maxSpawnRateInSeconds, 6);
    EXPECT_TRUE(sp.timerRunning("IncreaseSpawnRate"));
    s.w.run(180, kDt);  // t = 780.125
    EXPECT_EQ(sp.maxSpawnRateInSeconds, 5);
    EXPECT_FALSE(sp.timerRunning("IncreaseSpawnRate"));
    EXPECT_EQ(s.spawned().size(), 2u * 78u);
}

TEST(EnemySpawner, ABoundThatIsNotWholeNeverStopsItsDecrease) {
    SpawnerScene s;
    auto& sp = s.spawner<EnemySpawner>(5.5f);
    s.w.frames(1, kDt);
    s.w.run(300, kDt);  // 4.5 at once, then 3.5, 2.5, 1.5, 0.5, and no further
    EXPECT_FLOAT_EQ(sp.maxSpawnRateInSeconds, 0.5f);
    EXPECT_TRUE(sp.timerRunning("IncreaseSpawnRate"));
}

TEST(EnemySpawner, AnInactiveSpawnerStartsWhenItIsActivated) {
    SpawnerScene s;
    auto& sp = s.spawner<EnemySpawner>(5);
    SceneObject& holder = s.w.object("Activador");
    auto& a = holder.add<activadorSpawner>();
    a.EnemySpawnerDos = sp.object().handle();
    a.valor = 3;
    s.w.frames(1, kDt);
    EXPECT_FALSE(sp.object().active());
    EXPECT_EQ(sp.maxSpawnRateInSeconds, 5);  // not started
    s.w.run(3, kDt);  // t = 3.125: active again, its set-up runs in the next frame
    EXPECT_TRUE(sp.object().active());
    s.w.run(5.25f, kDt);
    ASSERT_EQ(s.spawned().size(), 2u);
    EXPECT_DOUBLE_EQ(s.spawned()[0].time, 3.25 + 5);
    // Once started, making the object inactive does not stop it.
    sp.object().setActive(false);
    s.w.run(10, kDt);
    EXPECT_GT(s.spawned().size(), 2u);
}

TEST(gestorSpawners, CycleOfPPlusEightS) {
    test::World w;
    SceneObject& primera = w.object("Primera");
    SceneObject& segunda = w.object("Segunda");
    auto& g = w.object("Gestor").add<gestorSpawners>();
    g.primeraHornada = primera.handle();
    g.segundaHornada = segunda.handle();
    g.primeraEspera = 20;
    g.segundaEspera = 10;
    // The cycle starts at the first frame, t = 0.125; sample the middle of each stretch.
    struct Sample {
        double at;
        bool primera, segunda;
    };
    const Sample samples[] = {{10, true, false},   {25, false, false}, {35, false, true},
                              {45, false, false},  {95, false, false}, {105, true, false},
                              {125, false, false}, {135, false, true}, {145, false, false},
                              {205, true, false}};
    double now = 0;
    for (const auto& smp : samples) {
        w.run(static_cast<float>(smp.at - now), kDt);
        now = smp.at;
        EXPECT_EQ(primera.active(), smp.primera) << smp.at;
        EXPECT_EQ(segunda.active(), smp.segunda) << smp.at;
    }
}

}  // namespace
}  // namespace mx

// A level's goal: the way on opens at the points the level asks for; short of them the sign says
// so for a while and the player may come back; only the player counts.
#include <gtest/gtest.h>

#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/CircleCollider.h"
#include "tests/support/Harness.h"
#include "world/metaNivel.h"

namespace mx {
namespace {

constexpr float kDt = 1.0f / 32;  // binary frames: the sign's 4 s end on an exact frame

/// A level "nivel" holding the goal (asking 1000 points, leading to "siguiente", its sign
/// "aviso" and an object to wake, "hitos") and a player away from it; "siguiente" is empty.
struct Goal {
    test::World w;
    metaNivel* meta = nullptr;
    SceneObject* jugador = nullptr;
    SceneObject* hitos = nullptr;
    SceneObject* aviso = nullptr;

    explicit Goal(const char* escena = "siguiente", bool wake = false) {
        w.engine.setBuildList({{"nivel",
                                [=, this](Engine& e) {
                                    SceneObject& zone = e.createObject("meta");
                                    zone.add<BoxCollider>().setSensor(true);
                                    auto& m = zone.add<metaNivel>();
                                    m.escena = escena;
                                    m.puntosNecesarios = 1000;
                                    m.DatosJugador = e.dataAssets().get<Brisko>();
                                    m.tiempoAviso = 4;
                                    aviso = &e.createObject("aviso", &zone);
                                    m.aviso = aviso->handle();
                                    hitos = &e.createObject("hitos");
                                    hitos->setActive(false);
                                    if (wake) m.activar = hitos->handle();
                                    jugador = &e.createObject("Jugador");
                                    jugador->setTag("Player");
                                    jugador->transform().setPosition({-5, 0, 0});
                                    jugador->add<Body>().setGravityScale(0);
                                    jugador->add<CircleCollider>().setRadius(0.2f);
                                    e.loadTree(zone);
                                    e.loadTree(*hitos);
                                    e.loadTree(*jugador);
                                    meta = &m;
                                }},
                               {"siguiente", [](Engine&) {}}});
        EXPECT_TRUE(w.engine.loadSceneNow("nivel"));
        w.frames(1, kDt);
    }
    void points(std::int32_t p) { w.engine.dataAssets().get<Brisko>()->puntuacionJugador = p; }
    void enter() { at(0); }
    void leave() { at(-5); }
    void at(float x) {
        jugador->transform().setPosition({x, 0, 0});
        w.frames(1, kDt);
    }
};

TEST(MetaNivel, LeadsOnFromTheThresholdUpAndNotBelowIt) {
    struct Case {
        std::int32_t points;
        bool on;
    };
    for (const Case c : {Case{999, false}, Case{1000, true}, Case{250000, true}, Case{-5, false}}) {
        SCOPED_TRACE(c.points);
        Goal g;
        g.points(c.points);
        EXPECT_FALSE(g.aviso->active()) << "the sign is hidden before the first frame";
        g.enter();
        g.w.frames(1, kDt);
        EXPECT_EQ(g.w.engine.sceneName(), c.on ? "siguiente" : "nivel");
        if (!c.on) {
            EXPECT_TRUE(g.aviso->active()) << "short of points, the sign says so";
        }
    }
}

TEST(MetaNivel, ShortOfPointsTheSignShowsAWhileAndAComebackWithThemLeadsOn) {
    Goal g;
    g.points(400);
    g.enter();
    const double shownAt = g.w.engine.time();
    EXPECT_TRUE(g.aviso->active());
    g.leave();
    while (g.aviso->active() && g.w.engine.time() < shownAt + 10) g.w.frames(1, kDt);
    EXPECT_DOUBLE_EQ(g.w.engine.time(), shownAt + 4);
    EXPECT_EQ(g.w.engine.sceneName(), "nivel");

    // A second visit short of points shows the sign again for the whole time, from then.
    g.enter();
    const double again = g.w.engine.time();
    g.leave();
    g.w.run(2, kDt);
    g.enter();  // a third visit in the meantime restarts the time
    const double third = g.w.engine.time();
    g.leave();
    while (g.aviso->active() && g.w.engine.time() < third + 10) g.w.frames(1, kDt);
    EXPECT_GT(third, again);
    EXPECT_DOUBLE_EQ(g.w.engine.time(), third + 4);

    g.points(1200);  // earned meanwhile
    g.enter();
    EXPECT_FALSE(g.aviso->active());
    g.w.frames(1, kDt);
    EXPECT_EQ(g.w.engine.sceneName(), "siguiente");
}

TEST(MetaNivel, PointsEarnedWhileStandingInTheGoalTakeIt) {
    Goal g;
    g.points(400);
    g.enter();
    g.w.frames(10, kDt);
    EXPECT_EQ(g.w.engine.sceneName(), "nivel");
    g.points(1000);  // a virus shot from inside the goal
    g.w.frames(2, kDt);
    EXPECT_EQ(g.w.engine.sceneName(), "siguiente");
}

TEST(MetaNivel, OnlyThePlayerCounts) {
    Goal g;
    g.points(5000);
    g.jugador->setTag("enemigo");
    g.enter();
    g.w.frames(2, kDt);
    EXPECT_EQ(g.w.engine.sceneName(), "nivel");
    EXPECT_FALSE(g.aviso->active());
}

TEST(MetaNivel, AGoalWithoutASceneWakesItsObjectOnce) {
    Goal g("", true);
    g.points(999);
    g.enter();
    EXPECT_FALSE(g.hitos->active()) << "not short of points";
    g.leave();
    g.points(1000);
    g.enter();
    EXPECT_TRUE(g.hitos->active());
    EXPECT_TRUE(g.meta->alcanzada);
    g.hitos->setActive(false);
    g.leave();
    g.enter();
    EXPECT_FALSE(g.hitos->active()) << "the way on is taken once";
    g.w.frames(2, kDt);
    EXPECT_EQ(g.w.engine.sceneName(), "nivel");
}

}  // namespace
}  // namespace mx
